#include "cards/Kartova_CardEffect_ObstructResDraw.h"

void Kartova_CardEffect_ObstructResDraw::ChooseTarget() {
  ChooseVictim(15, &Kartova_CardEffect_ObstructResDraw::Discard);
}

void Kartova_CardEffect_ObstructResDraw::Discard() {
  const Kartova_Card* const card = TakeFromVictim(kCardResource);
  if (card == nullptr) return;
  taken = card->record.resource;
  step = &Kartova_CardEffect_ObstructResDraw::Gain;
}

void Kartova_CardEffect_ObstructResDraw::Gain() {
  RestoreDisplay(victim);
  owner->resource += taken;
  if (taken > 0) board->log.TookResources(*owner, *victim, taken);
  step = &Kartova_CardEffect_ObstructResDraw::Finished;
}
