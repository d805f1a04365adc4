#include "cards/Kartova_CardEffect_ObstructResDraw.h"

#include "cards/TargetChoice.h"

void Kartova_CardEffect_ObstructResDraw::ChooseTarget() {
  ChooseVictim(15, &Kartova_CardEffect_ObstructResDraw::Discard);
}

void Kartova_CardEffect_ObstructResDraw::Discard() {
  Kartova_Card* chosen = nullptr;
  HandCards(*victim, kCardResource, handCards);
  if (victim->controller->ChooseDiscard(handCards, 0, &chosen) != 0) {
    LogIfSpared(victim);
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
  if (taken > 0) board->log.TookResources(*owner, *victim, taken);
  step = &Kartova_CardEffect_ObstructResDraw::Finished;
}
