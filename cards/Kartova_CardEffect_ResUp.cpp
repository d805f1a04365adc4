#include "cards/Kartova_CardEffect_ResUp.h"

#include <vector>

namespace {
constexpr int kBestResource = 2;  // has no better kind after it
}  // namespace

void Kartova_CardEffect_ResUp::ChooseCard() {
  std::vector<Kartova_Card*> candidates;
  for (const auto& card : owner->hand.Entries())
    if (card->record.type == kCardResource && card->record.id != kBestResource) candidates.push_back(card.get());
  const int r = owner->controller->ChooseUpgrade(candidates, 1, &chosen);
  if (r != 0) step = &Kartova_CardEffect_ResUp::Finished;
  else if (chosen != nullptr) step = &Kartova_CardEffect_ResUp::Upgrade;
}

void Kartova_CardEffect_ResUp::Upgrade() {
  // The gained kind is the supply card right after the chosen card's own pile.
  const Kartova_Card* gained = nullptr;
  for (auto it = board->supply.Entries().begin(); it != board->supply.Entries().end(); ++it) {
    if ((*it)->record.id != chosen->record.id) continue;
    if (++it != board->supply.Entries().end()) gained = it->get();
    break;
  }
  board->log.Upgraded(*owner, chosen->record.id, gained != nullptr ? gained->record.id : -1);
  owner->resource -= chosen->record.resource;
  owner->hand.Remove(chosen);  // the card leaves the game
  chosen = nullptr;
  if (gained != nullptr) {
    std::unique_ptr<Kartova_Card> card = gained->Clone();
    Kartova_Card* const slid = card.get();
    owner->discard.PushBack(std::move(card));
    board->sound.PlaySE("card_buy", 0);
    events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->discard, kZoneDiscard));
    events.Push(std::make_unique<Kartova_Event_CardMove>(slid, 300, 0));
  }
  events.Push(std::make_unique<Kartova_Event_CardPos>(&owner->hand, kZoneHand));
  step = &Kartova_CardEffect_ResUp::Finished;
}
