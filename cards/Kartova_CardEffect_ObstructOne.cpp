/*
 * The victim loses one card per run of Discard, until remaining reaches 0 or the rules stop
 * sooner.
 */
#include "cards/Kartova_CardEffect_ObstructOne.h"

void Kartova_CardEffect_ObstructOne::ChooseTarget() {
  ChooseVictim(13, &Kartova_CardEffect_ObstructOne::Discard);
}

void Kartova_CardEffect_ObstructOne::Discard() {
  if (TakeFromVictim() == nullptr) return;
  if (--remaining == 0) {
    RestoreDisplay(victim);
    step = &Kartova_CardEffect_ObstructOne::Finished;
  }
}
