#include "cards/Kartova_CardEffect_DisVicDraw.h"

#include <vector>

#include "cards/Kartova_Event_CardDraw.h"

void Kartova_CardEffect_DisVicDraw::Resolve() {
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->discard, kZoneDiscard));
  std::vector<Kartova_Card*> victories;
  for (const auto& card : owner->hand.Entries())
    if (card->record.type == kCardVictory) victories.push_back(card.get());
  int durationMs = 300;
  for (Kartova_Card* card : victories) {
    events.Push(std::make_unique<Kartova_Event_CardMove>(card, durationMs, 1));
    owner->discard.PushBack(owner->hand.Remove(card));
    durationMs += 10;
  }
  HoldOnLast();
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->hand, kZoneHand));
  const int n = static_cast<int>(victories.size());
  if (n > 0) {
    board->sound.PlaySE("card_dis", 50);
    board->log.VictoriesDiscarded(*owner, n);
    events.Push(std::make_unique<Kartova_Event_CardDraw>(owner, n, board));
  }
  step = &Kartova_CardEffect_DisVicDraw::Finished;
}
