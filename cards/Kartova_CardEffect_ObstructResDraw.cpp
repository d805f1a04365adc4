#include "cards/Kartova_CardEffect_ObstructResDraw.h"

#include "cards/TargetChoice.h"

void Kartova_CardEffect_ObstructResDraw::ChooseTarget() {
  ShowCutin(15);
  const int r = owner->controller->ChooseTarget(OtherPlayers(*board, owner), 1, &victim);
  if (r != 0) {
    step = &Kartova_CardEffect_ObstructResDraw::Finished;
    return;
  }
  if (victim == nullptr) return;
  owner->showDetail = true;
  owner->showZones = false;
  victim->showDetail = false;
  victim->showZones = true;
  cutin->layersOn = false;
  step = &Kartova_CardEffect_ObstructResDraw::Discard;
}

void Kartova_CardEffect_ObstructResDraw::Discard() {
  Kartova_Card* chosen = nullptr;
  if (victim->controller->ChooseDiscard(HandCards(*victim, kCardResource), 0, &chosen) != 0) {
    RestoreDisplay(victim);
    step = &Kartova_CardEffect_ObstructResDraw::Finished;
    return;
  }
  if (chosen == nullptr) return;
  taken = chosen->record.resource;
  DiscardFromHand(victim, chosen);
  step = &Kartova_CardEffect_ObstructResDraw::Gain;
}

void Kartova_CardEffect_ObstructResDraw::Gain() {
  RestoreDisplay(victim);
  owner->resource += taken;
  step = &Kartova_CardEffect_ObstructResDraw::Finished;
}
