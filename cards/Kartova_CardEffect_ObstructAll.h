#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 12: every other player, in turn order after the owner, discards a card drawn at random
// from its hand. A victim with an empty hand ends the effect. With no other player nothing
// happens: the card never hurts its owner.
class Kartova_CardEffect_ObstructAll : public Kartova_ObstructionEffect<Kartova_CardEffect_ObstructAll> {
 public:
  Kartova_CardEffect_ObstructAll(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_ObstructionEffect(board, owner, &Kartova_CardEffect_ObstructAll::Start) {}

 private:
  void Start();
  void Discard();
  void NextVictim();
  // The player after p in turn order, the first after the last.
  Kartova_Player* After(const Kartova_Player* p) const;
};
