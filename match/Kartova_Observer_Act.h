#pragma once

#include <vector>

#include "cards/Kartova_CardPop.h"
#include "match/Kartova_Observer.h"

// The action phase: the current player's controller plays action cards, one at a time, while
// actions last; each card's numbers apply at once, its draw and effect follow its slide. Then
// the played cards go to the discard pile.
class Kartova_Observer_Act : public Kartova_Observer<Kartova_Observer_Act> {
 public:
  explicit Kartova_Observer_Act(Kartova_Board* board)
      : Kartova_Observer(board, &Kartova_Observer_Act::OfferActions), pop(board) {}
  PhaseId NextScene() const override { return PhaseId::Buy; }

  int OfferActions();
  int PlayChosen();
  int EndActions();
  // Once the played cards have reached the discard pile: the buy phase follows, under its banner.
  int ToBuyPhase();

  Kartova_Card* chosen = nullptr;  // not owned
  std::vector<Kartova_Card*> candidates;  // rebuilt each frame; kept so that costs no allocation
  std::vector<int> options;               // the hand indices the rules offer, kept likewise
  Kartova_CardPop pop;             // goes before the queue is cleared
};
