#pragma once

#include "app/SceneBase.h"
#include "match/Kartova_Board.h"

// FIXME: stands in for the reward script after a match: the table is hidden and the title follows.
class Kartova_Observer_Reward : public SceneBase {
 public:
  explicit Kartova_Observer_Reward(Kartova_Board* board) : board(board) {}
  int Update() override { return 1; }
  int NextScene() override {
    board->boardVisible = false;
    return 8;
  }
  void Finish() override {}

 private:
  Kartova_Board* board;
};
