#pragma once

#include "match/Kartova_Board.h"
#include "match/PhaseBase.h"

// The card game's first phase: places the phase banner and starts the selection music, then
// hands over to the selection screen on its third frame.
class Kartova_Observer_Ini : public PhaseBase {
 public:
  explicit Kartova_Observer_Ini(Kartova_Board* board) : board(board) {}
  int Update() override { return (this->*step)(); }
  PhaseId NextScene() const override { return PhaseId::Set; }
  void Finish() override {}

 private:
  int PlaceBanner();
  int Wait();
  int Done() { return 1; }
  Kartova_Board* board;  // not owned
  int (Kartova_Observer_Ini::*step)() = &Kartova_Observer_Ini::PlaceBanner;
};
