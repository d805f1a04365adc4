#pragma once

#include "match/Kartova_Observer.h"

// Closes a turn that did not win: the player draws the hand of its next turn, the turn passes
// to the next player (after the last comes the first, one turn later) and its banner shows.
class Kartova_Observer_End : public Kartova_Observer<Kartova_Observer_End> {
 public:
  explicit Kartova_Observer_End(Kartova_Board* board) : Kartova_Observer(board, &Kartova_Observer_End::DrawNextHand) {}
  PhaseId NextScene() const override { return PhaseId::Act; }

  int DrawNextHand();
  int PassTurn();
};
