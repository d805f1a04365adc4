#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 9: the victory cards in hand go to the discard pile and as many new cards are drawn.
class Kartova_CardEffect_DisVicDraw : public Kartova_CardEffect<Kartova_CardEffect_DisVicDraw> {
 public:
  Kartova_CardEffect_DisVicDraw(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_CardEffect(board, owner, &Kartova_CardEffect_DisVicDraw::Resolve) {}

 private:
  void Resolve();
};
