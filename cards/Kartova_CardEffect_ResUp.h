#pragma once

#include "cards/Kartova_CardEffect.h"

// Card 10: a resource card in hand leaves the game and the next better kind goes to the discard
// pile; the card's resources are lost for this turn.
class Kartova_CardEffect_ResUp : public Kartova_CardEffect<Kartova_CardEffect_ResUp> {
 public:
  Kartova_CardEffect_ResUp(Kartova_Board* board, Kartova_Player* owner)
      : Kartova_CardEffect(board, owner, &Kartova_CardEffect_ResUp::ChooseCard) {}
  ~Kartova_CardEffect_ResUp() override { StopAsking(); }
  void OnFinish() override { StopAsking(); }

  Kartova_Card* chosen = nullptr;  // not owned
  // While the player chooses: what the table waits for, above the hand.
  Kartova_Label prompt{16};

 private:
  void ChooseCard();
  void Upgrade();
  // The prompt and the highlight of the cards the player may trade, while the choice waits.
  void Ask(const std::vector<Kartova_Card*>& candidates);
  void StopAsking();
  bool asking = false;
};
