#include "cards/Kartova_CardEffect_ResUp.h"

#include <vector>

#include "platform/Kit.h"
#include "system/Hints.h"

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
  if (owner->isHuman) Ask(candidates);
  const int r = owner->controller->ChooseUpgrade(candidates, 1, &chosen);
  if (r != 0 || chosen != nullptr) StopAsking();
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

void Kartova_CardEffect_ResUp::Ask(const std::vector<Kartova_Card*>& candidates) {
  if (asking) return;
  asking = true;
  for (Kartova_Card* const card : candidates) card->highlighted = true;
  prompt.SetText(HintText(Hint::kUpgradePrompt));
  prompt.align = Kartova_Label::Align::Centre;
  prompt.colour = GetColor(255, 236, 170);
  prompt.plateAlpha = 200;
  prompt.anchor = {300, 342};  // above the play area, clear of the players' column
  board->AddOverlay(&prompt);
}

void Kartova_CardEffect_ResUp::StopAsking() {
  if (!asking) return;
  asking = false;
  // The whole hand: a card chosen has its frame taken off before it leaves.
  for (int i = 0; i < owner->hand.Count(); ++i) owner->hand.At(i)->highlighted = false;
  board->RemoveOverlay(&prompt);
}
