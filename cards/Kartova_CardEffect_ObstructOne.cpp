#include "cards/Kartova_CardEffect_ObstructOne.h"

#include "cards/TargetChoice.h"

void Kartova_CardEffect_ObstructOne::ChooseTarget() {
  ShowCutin(13);  // with its layers while the target is chosen
  const int r = owner->controller->ChooseTarget(OtherPlayers(*board, owner), 1, &victim);
  if (r != 0) {
    step = &Kartova_CardEffect_ObstructOne::Finished;
    return;
  }
  if (victim == nullptr) return;
  owner->showDetail = true;
  owner->showZones = false;
  victim->showDetail = false;
  victim->showZones = true;
  cutin->layersOn = false;
  step = &Kartova_CardEffect_ObstructOne::Discard;
}

void Kartova_CardEffect_ObstructOne::Discard() {
  Kartova_Card* chosen = nullptr;
  if (victim->controller->ChooseDiscard(HandCards(*victim, -1), 0, &chosen) != 0) {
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
