#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 10: a resource card in hand leaves the game and the next better kind goes to the discard
// pile; the card's resources are lost for this turn.
class Kartova_CardEffect_ResUp : public Kartova_CardEffect<Kartova_CardEffect_ResUp> {
 public:
  Kartova_CardEffect_ResUp(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_CardEffect(board, owner, &Kartova_CardEffect_ResUp::ChooseCard) {}

  Kartova_Card* chosen = nullptr;  // not owned

 private:
  void ChooseCard();
  void Upgrade();
};
