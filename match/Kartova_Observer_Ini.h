#pragma once

#include "app/SceneBase.h"
#include "match/Kartova_Board.h"

// The card game's first phase: places the phase banner and starts the selection music, then
// hands over to the selection screen on its third frame.
class Kartova_Observer_Ini : public SceneBase {
 public:
  explicit Kartova_Observer_Ini(Kartova_Board* board) : board(board) {}
  int Update() override { return (this->*step)(); }
  int NextScene() override { return 1; }
  void Finish() override {}

 private:
  int PlaceBanner();
  int Wait();
  int Done() { return 1; }
  Kartova_Board* board;  // not owned
  int (Kartova_Observer_Ini::*step)() = &Kartova_Observer_Ini::PlaceBanner;
};
