#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 13: the player the owner chooses discards three cards drawn at random from its hand.
class Kartova_CardEffect_ObstructOne : public Kartova_ObstructionEffect<Kartova_CardEffect_ObstructOne> {
 public:
  Kartova_CardEffect_ObstructOne(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_ObstructionEffect(board, owner, &Kartova_CardEffect_ObstructOne::ChooseTarget) {}

  int remaining = MatchModel::kObstructOneLosses;

 private:
  void ChooseTarget();
  void Discard();
};
