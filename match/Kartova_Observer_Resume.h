#pragma once

#include <utility>
#include <vector>

#include "match/Kartova_Observer.h"
#include "rules/MatchModel.h"

// Takes up a kept match where its turn began: the table, its music and players as the set-up
// leaves them, every zone laid out card for card from the rules' state, then the current
// player's turn banner. Made by the card game itself, not by the phase table, and followed by
// the action phase.
class Kartova_Observer_Resume : public Kartova_Observer<Kartova_Observer_Resume> {
 public:
  Kartova_Observer_Resume(Kartova_Board* board, MatchModel match, std::vector<std::pair<int, int>> rivals);
  PhaseId NextScene() const override { return PhaseId::Act; }

  int LayOut();

 private:
  MatchModel kept;
  std::vector<std::pair<int, int>> rivals;
};
