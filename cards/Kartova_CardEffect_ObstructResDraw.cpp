/*
 * Goes from choosing a victim to its single loss, then to the owner's gain, which shows only if
 * the rules report one.
 */
#include "cards/Kartova_CardEffect_ObstructResDraw.h"

void Kartova_CardEffect_ObstructResDraw::ChooseTarget() {
  ChooseVictim(15, &Kartova_CardEffect_ObstructResDraw::Discard);
}

void Kartova_CardEffect_ObstructResDraw::Discard() {
  // When the rules took nothing, TakeFromVictim has already set the step to Finished, and going on
  // would overwrite it.
  if (TakeFromVictim() == nullptr) return;
  step = &Kartova_CardEffect_ObstructResDraw::Gain;
}

void Kartova_CardEffect_ObstructResDraw::Gain() {
  RestoreDisplay(victim);
  const Happening* const next = board->PeekHappening();
  if (next != nullptr && next->kind == HappeningKind::kTookResources) {
    Happening took;
    board->TakeHappening(took);
    owner->ShowCounters(took.counters);
    board->log.TookResources(*owner, *victim, took.amount);
  }
  step = &Kartova_CardEffect_ObstructResDraw::Finished;
}
