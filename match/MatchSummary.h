// The page after the result picture: every player's points, cards owned and final deck by kind,
// the rounds played and, for each rival, the record against it so far. Figures are taken once,
// when the page is made; drawing only reads them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/Kartova_ObjBase.h"
#include "match/Kartova_Board.h"
#include "match/MatchRecord.h"

class MatchSummary : public Kartova_ObjBase {
 public:
  static constexpr int kKinds = 16;

  struct Row {
    int characterId = 0;
    int level = 0;
    bool winner = false;
    int points = 0;
    int cards = 0;
    std::array<int, kKinds> counts{};  // every card the player owns, by kind
    int wins = 0;                      // the record against this rival, this match included
    int losses = 0;
  };

  // Takes the figures of the board's players; the winner is the current player.
  MatchSummary(const Kartova_Board& board, const MatchRecord& record);
  int Draw() override;

  int rounds = 0;
  std::vector<Row> rows;
  // False when the record could not be written: the figures are this run's only.
  bool recordKept = true;
};
