#pragma once

#include <vector>

#include "cards/Kartova_CardPop.h"
#include "cards/Kartova_Label.h"
#include "match/Kartova_Observer.h"

// The buy phase: the controller buys affordable supply cards, one at a time, while buys last;
// the last purchase can be undone. At the end the victory cards bought are counted: 30 points
// win at once; otherwise the bought cards and the hand go to the discard pile.
class Kartova_Observer_Buy : public Kartova_Observer<Kartova_Observer_Buy> {
 public:
  explicit Kartova_Observer_Buy(Kartova_Board* board);
  // Takes the refusal off the overlays and the supply out of the dim.
  ~Kartova_Observer_Buy() override;
  // The result after a win, otherwise the end of the turn.
  PhaseId NextScene() const override { return won ? PhaseId::Win : PhaseId::End; }

  int OfferBuys();
  int BuyChosen();
  int UndoLastBuy();
  int EndBuying();
  // Once the turn's cards have reached the discard pile: the end phase follows, under its banner.
  int ToEndPhase();

  Kartova_Card* chosen = nullptr;  // a supply card, not owned
  std::vector<Kartova_Card*> candidates;  // rebuilt each frame; kept so that costs no allocation
  std::vector<int> kinds;                 // the kinds the rules let it buy, kept likewise
  Kartova_CardPop pop;
  Kartova_Label refusal{18};  // why a clicked supply card cannot be bought
  bool won = false;

 private:
  // The player's supply shows what is out of reach; a click on such a card says why.
  void ShowReach();
  void RefuseClickedCard();
  void ClearDim();
};
