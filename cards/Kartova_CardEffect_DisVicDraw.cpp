/*
 * Replays the discards the rules already made, then queues a draw if at least one card went, all
 * in a single step before Finished.
 */
#include "cards/Kartova_CardEffect_DisVicDraw.h"

#include "cards/Kartova_Event_CardDraw.h"

void Kartova_CardEffect_DisVicDraw::Resolve() {
  TakeBegin();
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->discard, kZoneDiscard));
  int durationMs = 300;
  int n = 0;
  // Peeking first leaves the happening that follows the discards in place for later steps.
  for (const Happening* next; (next = board->PeekHappening()) != nullptr && next->kind == HappeningKind::kDiscarded;) {
    Happening h;
    board->TakeHappening(h);
    // The index is looked up in the hand as the earlier removals left it, so the happenings must
    // be taken in order.
    Kartova_Card* const card = owner->hand.At(h.index);
    if (card == nullptr) continue;
    events.Push(std::make_unique<Kartova_Event_CardMove>(card, durationMs, 1));
    owner->discard.PushBack(owner->hand.Remove(card));
    // Each slide lasts a little longer than the one before: 300, 310, 320 ms for three cards.
    durationMs += 10;
    ++n;
  }
  HoldOnLast();
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->hand, kZoneHand));
  if (n > 0) {
    board->sound.PlaySE("card_dis", 50);
    board->log.VictoriesDiscarded(*owner, n);
    events.Push(std::make_unique<Kartova_Event_CardDraw>(owner, board));
  }
  step = &Kartova_CardEffect_DisVicDraw::Finished;
}
