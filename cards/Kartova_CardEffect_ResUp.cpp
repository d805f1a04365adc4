#include "cards/Kartova_CardEffect_ResUp.h"

#include <vector>

void Kartova_CardEffect_ResUp::ChooseCard() {
  TakeBegin();
  // Without a card to trade the rules asked nothing and the effect is over.
  if (board->model.Awaiting() != Ask::kUpgrade) {
    step = &Kartova_CardEffect_ResUp::Finished;
    return;
  }
  // The hand's cards the rules let it trade, in hand order.
  std::vector<int> options;
  board->model.UpgradeOptions(options);
  std::vector<Kartova_Card*> candidates;
  for (const int index : options) candidates.push_back(owner->hand.At(index));
  const int r = owner->controller->ChooseUpgrade(candidates, 1, &chosen);
  if (r != 0) {
    board->model.ChooseUpgrade(-1);
    step = &Kartova_CardEffect_ResUp::Finished;
  } else if (chosen != nullptr) {
    step = &Kartova_CardEffect_ResUp::Upgrade;
  }
}

void Kartova_CardEffect_ResUp::Upgrade() {
  step = &Kartova_CardEffect_ResUp::Finished;
  if (!board->model.ChooseUpgrade(owner->hand.IndexOf(chosen))) {
    board->model.ChooseUpgrade(-1);
    return;
  }
  Happening h;
  board->TakeHappening(h);
  const int gainedId = h.amount;
  board->log.Upgraded(*owner, chosen->record.id, gainedId);
  owner->ShowCounters(h.counters);
  owner->hand.Remove(chosen);  // the card leaves the game
  chosen = nullptr;
  // The gained kind is copied from its supply pile.
  const Kartova_Card* gained = nullptr;
  for (const auto& card : board->supply.Entries())
    if (card->record.id == gainedId) gained = card.get();
  if (gained != nullptr) {
    std::unique_ptr<Kartova_Card> card = gained->Clone();
    Kartova_Card* const slid = card.get();
    owner->discard.PushBack(std::move(card));
    board->sound.PlaySE("card_buy", 0);
    events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->discard, kZoneDiscard));
    events.Push(std::make_unique<Kartova_Event_CardMove>(slid, 300, 0));
  }
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->hand, kZoneHand));
}
