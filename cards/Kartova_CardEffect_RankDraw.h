#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 8: resources and cards by place: 1 for the leader (or anyone tied with it), one more for
// every player strictly ahead.
class Kartova_CardEffect_RankDraw : public Kartova_CardEffect<Kartova_CardEffect_RankDraw> {
 public:
  Kartova_CardEffect_RankDraw(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_CardEffect(board, owner, &Kartova_CardEffect_RankDraw::Resolve) {}

 private:
  void Resolve();
};
