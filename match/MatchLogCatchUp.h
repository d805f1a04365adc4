// The match log of a match taken up again, told anew from the happenings of its replay, line
// for line as the table told them when they were played.
#pragma once

#include "rules/Happening.h"

class Kartova_Board;

class MatchLogCatchUp {
 public:
  explicit MatchLogCatchUp(Kartova_Board& board) : board(board) {}
  // Tells the happening, in the order the match had them.
  void Tell(const Happening& h);
  // Tells what the last happenings still held back (victory cards discarded in a run).
  void Finish();

 private:
  Kartova_Board& board;
  int turn = 1;
  int discardedSeat = -1;  // victory cards discarded by one card are told as one line
  int discarded = 0;
};
