// One participant of a match: counters, four zones, controller and on-screen panel.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "cards/Kartova_AI_Base.h"
#include "cards/Kartova_CardList_Small.h"
#include "cards/Kartova_Graph.h"
#include "cards/Kartova_Label.h"
#include "cards/Kartova_ObjBase.h"
#include "match/Kartova_CardList.h"
#include "match/Kartova_Score.h"
#include "rules/Happening.h"

class Kartova_Player : public Kartova_ObjBase {
 public:
  // Cards a player draws for the first turn and at the end of every turn.
  static constexpr int kHandSize = 5;
  // The panel's width, from its position to the window's right edge.
  static constexpr int kPanelWidth = 300;

  // characterId 0 is the human, 1 to 5 the computer characters; level 0 to 3 for those; a
  // computer's chances drawn from seed (none: from the kit's generator).
  Kartova_Player(int characterId, int level, std::optional<uint32_t> seed = std::nullopt);
  // Draws the panel, the current player's details and zones (or the hand marks) and the turn
  // banner; the banner goes by itself a little over 600 ms after its first frame, or with Ctrl.
  int Draw() override;
  // The turn banner's clock, run by Draw: the banner goes once its time is up or Ctrl is held.
  void TimeTurnBanner();
  // The pulsing mark over the panel while the controller thinks away from the frame.
  void DrawThinking();
  // Replaces the controller: the human one for character 0, a computer one otherwise, seeded
  // as the constructor's.
  void SetController(int characterId, int level, std::optional<uint32_t> seed = std::nullopt);
  // The character's pictures, and the scores tied to the counters.
  void SetupPictures(int characterId);
  // Places the compact panel's parts from position.
  void LayoutCompact();
  // The panel shows the counters of the rules as they stand after a happening.
  void ShowCounters(const SeatCounters& counters);
  // Shows beside the points what this turn's purchases will add when the buy phase ends (0: nothing).
  void ShowPendingPoints(int points);
  // The zone of a layout number.
  Kartova_CardList& Zone(ZoneLayout layout);

  Vec2 position;
  Kartova_Graph frame;
  Kartova_Graph detailPanel;
  Kartova_Graph turnBanner;
  Kartova_Score vpScore;
  Kartova_Score cardCountScore;
  Kartova_Score resourceScore;
  Kartova_Score actionsScore;
  Kartova_Score buysScore;
  Kartova_CardList_Small handIcons;
  Kartova_Label handLabel{16};  // whose hand the hand row shows, when it is not the player's own turn
  Kartova_Label pendingLabel{13};  // "+6" beside the points while bought points wait to be counted
  Kartova_Label levelLabel{12};  // a rival's level on its panel; empty for the player
  Kartova_Label playAreaHint{12};  // names the play area while it is empty
  Kartova_Label thinkingMark{14};  // while a rival that looks ahead is thinking
  int thinkingSince = -1;          // when the present spell of thinking began; -1 none
  int pendingPoints = 0;
  bool showDetail = false;
  bool showZones = false;
  bool showTurnBanner = false;
  int turnBannerStartMs = 0;
  // The counters as the panel shows them: the rules' counters as of the last happening shown.
  int resource = 0;
  int victoryPoints = 0;
  int actions = 0;
  int buys = 0;
  int cardCount = 0;
  Kartova_CardList deck;
  Kartova_CardList hand;
  Kartova_CardList playArea;
  Kartova_CardList discard;
  std::unique_ptr<Kartova_AI_Base> controller;
  bool isHuman = false;
  int characterId = 0;  // as given to SetController: names the player in logs and records
  int level = 0;
  uint32_t controllerSeed = 0;  // a computer's chances: kept with a match so it plays on alike
};
