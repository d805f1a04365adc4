#pragma once

#include <memory>
#include <vector>

#include "cards/Kartova_ObjBase.h"
#include "match/Kartova_Player.h"
#include "match/Kartova_Score.h"

// The players of a match in turn order, whose turn it is, and the turn number shown at the top
// left (one more each time the turn passes from the last player back to the first).
class Kartova_PlayerList : public Kartova_ObjBase {
 public:
  Kartova_PlayerList();
  // Deletes the players from the last to the first.
  ~Kartova_PlayerList() override;
  // Draws every player in turn order, then the turn number.
  int Draw() override;
  // The player whose turn it is.
  Kartova_Player* CurrentPlayer() const;
  // Deletes every player (last first); turn 1, the first player current.
  void Clear();
  // Appends a player in turn order.
  void Add(std::unique_ptr<Kartova_Player> player) { players.push_back(std::move(player)); }
  int Count() const { return static_cast<int>(players.size()); }

  std::vector<std::unique_ptr<Kartova_Player>> players;
  int current = 0;
  Kartova_Score turnScore;
  int turn = 1;
};
