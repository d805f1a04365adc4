// The state of a match on the table, drawn by the card game scene every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/Kartova_Graph.h"
#include "cards/Kartova_Label.h"
#include "cards/Kartova_Shade.h"
#include "match/Kartova_CardList.h"
#include "match/Kartova_PlayerList.h"
#include "match/MatchLog.h"
#include "rules/CardSet.h"
#include "rules/MatchModel.h"
#include "sound/SoundPlayer.h"

class MatchMenu;
class RivalBubble;

class Kartova_Board {
 public:
  // Background; with the match started the phase banner, supply and players; then the overlays.
  void Draw();
  // Appends an object drawn over everything (not owned).
  void AddOverlay(Kartova_ObjBase* object) { overlays.push_back(object); }
  // Removes every entry holding the object; its owner deletes it afterwards.
  void RemoveOverlay(const Kartova_ObjBase* object);
  // The phase banner shows registry picture (key, index) with its size.
  void SetPhaseBanner(const std::string& key, int index);
  // A new match (or one taken up again) for the table to show from its first happening.
  void ResetModel(MatchModel match);
  // Takes the next happening of the match the table has not shown yet; false when it has shown
  // them all. The table shows them in order, each when its turn comes, so it runs a little
  // behind the rules while cards slide and catches up before every decision.
  bool TakeHappening(Happening& out);
  // The next happening not shown yet, or nullptr.
  const Happening* PeekHappening() const;
  // The table's player of a seat.
  Kartova_Player& Seat(int seat) const { return *players.players[static_cast<size_t>(seat)]; }
  // The seat of one of the table's players, -1 for none.
  int SeatOf(const Kartova_Player* player) const;

  // Members are destroyed in reverse order: the opponents, the sound (stopping the music), the
  // overlay list, the pictures, then the players with their cards and the supply last.
  Kartova_CardList supply;
  Kartova_PlayerList players;
  Kartova_Graph background;
  Kartova_Graph phaseBanner;
  bool matchStarted = false;
  std::vector<Kartova_ObjBase*> overlays;
  SoundPlayer sound;
  bool boardVisible = true;
  std::vector<std::pair<int, int>> opponents;  // (characterId, level) in the order chosen
  bool humanWon = false;
  MatchLog log;  // what happened in this match, for the log view, ticker and summary
  // False when nobody looks (the match simulator): the table is not drawn, its clocks still run.
  bool watched = true;
  // The rules of the match in play, which the table shows; the card kinds it plays with are
  // taken from the card table when the match is dealt.
  CardSet cardSet;
  MatchModel model;
  // The seed of the next match dealt; none: taken from the kit's clock and chance.
  std::optional<uint32_t> seed;
  // When set, every happening the table shows is also appended here (not owned).
  std::vector<Happening>* transcript = nullptr;
  // When set, hears every happening the table shows, for the rivals' lines (not owned).
  RivalBubble* speech = nullptr;
  // When set, its button is drawn with the table, under the overlays (a card's pop-up covers
  // it, never the other way round) (not owned).
  const MatchMenu* menu = nullptr;

 private:
  // During a rival's turn the banner is greyed and names the rival: it is not the player's to click.
  void DrawRivalBanner();
  Kartova_Shade bannerShade;
  Kartova_Label rivalTurnLabel{13};
  Kartova_Label noClickLabel{12};
  // Beside the banner on the player's turn: the key or button that ends the phase, for the
  // device used last (none for the mouse, which clicks the banner).
  void DrawEndKey();
  Kartova_Label endKeyLabel{13};
  const char* endKeyText = nullptr;  // the hint the label holds
  int rivalTurnNamed = -1;  // the character whose name the label holds
  size_t shown = 0;         // happenings of the model already shown
};
