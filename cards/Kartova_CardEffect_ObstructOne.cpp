#include "cards/Kartova_CardEffect_ObstructOne.h"

#include "cards/TargetChoice.h"

void Kartova_CardEffect_ObstructOne::ChooseTarget() {
  ChooseVictim(13, &Kartova_CardEffect_ObstructOne::Discard);
}

void Kartova_CardEffect_ObstructOne::Discard() {
  Kartova_Card* chosen = nullptr;
  HandCards(*victim, -1, handCards);
  if (victim->controller->ChooseDiscard(handCards, 0, &chosen) != 0) {
    LogIfSpared(victim);
    RestoreDisplay(victim);
    step = &Kartova_CardEffect_ObstructOne::Finished;
    return;
  }
  if (chosen == nullptr) return;
  DiscardFromHand(victim, chosen);
  if (--remaining == 0) {
    RestoreDisplay(victim);
    step = &Kartova_CardEffect_ObstructOne::Finished;
  }
}
