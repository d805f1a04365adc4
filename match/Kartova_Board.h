// The state of a match on the table, drawn by the card game scene every frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cards/Kartova_Graph.h"
#include "match/Kartova_CardList.h"
#include "match/Kartova_PlayerList.h"
#include "match/MatchLog.h"
#include "sound/SoundPlayer.h"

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
};
