#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 15: the player the owner chooses discards a resource card drawn at random from its hand,
// and the owner gains that card's resources.
class Kartova_CardEffect_ObstructResDraw : public Kartova_ObstructionEffect<Kartova_CardEffect_ObstructResDraw> {
 public:
  Kartova_CardEffect_ObstructResDraw(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_ObstructionEffect(board, owner, &Kartova_CardEffect_ObstructResDraw::ChooseTarget) {}

 private:
  void ChooseTarget();
  void Discard();
  void Gain();
};
