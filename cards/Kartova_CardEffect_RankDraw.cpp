#include "cards/Kartova_CardEffect_RankDraw.h"

#include "cards/Kartova_Event_CardDraw.h"

void Kartova_CardEffect_RankDraw::Resolve() {
  TakeBegin();
  Happening gained;
  board->TakeHappening(gained);
  owner->ShowCounters(gained.counters);
  // The place is what the card gives: as many resources as cards.
  board->log.RankGained(*owner, gained.amount);
  events.Push(std::make_unique<Kartova_Event_CardDraw>(owner, board));
  step = &Kartova_CardEffect_RankDraw::Finished;
}
