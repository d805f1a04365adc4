#include "match/Kartova_Observer_Buy.h"

#include <vector>

#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "cards/MousePoint.h"
#include "system/Input.h"

namespace {
constexpr int kRefusalMs = 1500;
}  // namespace

Kartova_Observer_Buy::Kartova_Observer_Buy(Kartova_Board* const board)
    : Kartova_Observer(board, &Kartova_Observer_Buy::OfferBuys), pop(board) {
  refusal.align = Kartova_Label::Align::Centre;
  board->AddOverlay(&refusal);
}

Kartova_Observer_Buy::~Kartova_Observer_Buy() {
  board->RemoveOverlay(&refusal);
  ClearDim();
}

void Kartova_Observer_Buy::ClearDim() {
  for (const auto& card : board->supply.Entries()) card->dimmed = false;
}

void Kartova_Observer_Buy::ShowReach() {
  const Kartova_Player* const p = Current();
  for (const auto& card : board->supply.Entries()) card->dimmed = p->buys == 0 || card->record.cost > p->resource;
}

void Kartova_Observer_Buy::RefuseClickedCard() {
  const Kartova_Player* const p = Current();
  const Vec2 mouse = MousePoint();
  for (const auto& card : board->supply.Entries()) {
    if (!card->dimmed || !card->Contains(mouse)) continue;
    board->sound.PlaySE("cancel", 0);
    refusal.ShowFor(p->buys == 0 ? "もう買えません" : "資源が足りません", kRefusalMs);
    refusal.anchor = {card->pos.x + card->size.x / 2, card->pos.y + card->size.y / 2 - 10};
    return;
  }
}

int Kartova_Observer_Buy::OfferBuys() {
  Kartova_Player* const p = Current();
  pop.Update();
  // The supply cards the rules let the player buy now, in supply order.
  board->model.BuyOptions(kinds);
  candidates.clear();
  for (const auto& card : board->supply.Entries())
    for (const int kind : kinds)
      if (card->record.id == kind) candidates.push_back(card.get());
  if (p->isHuman) {
    ShowReach();
    // The cards out of reach take the focus too: it shows what they are, and why not.
    for (const auto& card : board->supply.Entries())
      if (card->dimmed) OfferFocus(card->pos, card->size, reinterpret_cast<std::uintptr_t>(card.get()));
  }
  switch (p->controller->ChooseBuy(candidates, 1, &chosen)) {
    case 0:
      if (chosen != nullptr) step = &Kartova_Observer_Buy::BuyChosen;
      else if (p->isHuman && IsConfirm()) RefuseClickedCard();
      break;
    case 1:
      step = &Kartova_Observer_Buy::EndBuying;
      break;
    case 2:
      step = &Kartova_Observer_Buy::UndoLastBuy;
      break;
  }
  return 0;
}

int Kartova_Observer_Buy::BuyChosen() {
  Kartova_Player* const p = Current();
  step = &Kartova_Observer_Buy::OfferBuys;
  if (!board->model.Buy(chosen->record.id)) return 0;
  Happening bought;
  board->TakeHappening(bought);
  p->ShowCounters(bought.counters);
  std::unique_ptr<Kartova_Card> card = chosen->Clone();  // the supply card itself never moves
  Kartova_Card* const n = card.get();
  board->sound.PlaySE("card_buy", 0);
  board->log.Bought(*p, n->record.id);
  // Points are counted when the phase ends; until then the panel says what they will add.
  if (n->record.type == kCardVictory) p->ShowPendingPoints(p->pendingPoints + n->record.victory);
  p->playArea.PushBack(std::move(card));
  events.Push(std::make_unique<Kartova_Event_CardPos>(&p->playArea, kZonePlayArea));
  events.Push(std::make_unique<Kartova_Event_CardMove>(n, 250, 0));
  return 0;
}

int Kartova_Observer_Buy::UndoLastBuy() {
  Kartova_Player* const p = Current();
  step = &Kartova_Observer_Buy::OfferBuys;
  board->model.UndoBuy();
  Happening undone;
  // With nothing bought there is nothing to take back, and nothing happens.
  if (board->PeekHappening() == nullptr || board->PeekHappening()->kind != HappeningKind::kBuyUndone) return 0;
  board->TakeHappening(undone);
  p->ShowCounters(undone.counters);
  board->sound.PlaySE("cancel", 0);
  board->log.BuyUndone(*p, undone.card);
  if (const Kartova_Card* last = p->playArea.Back(); last != nullptr && last->record.type == kCardVictory)
    p->ShowPendingPoints(p->pendingPoints - last->record.victory);
  p->playArea.PopBack();
  return 0;
}

int Kartova_Observer_Buy::EndBuying() {
  Kartova_Player* const p = Current();
  ClearDim();
  board->model.EndBuys();
  Happening ended;
  board->TakeHappening(ended);  // the points bought are counted
  p->ShowCounters(ended.counters);
  p->ShowPendingPoints(0);
  if (board->model.Phase() == MatchPhase::kOver) {
    Happening won;
    board->TakeHappening(won);
    // The match ends this frame; the bought cards and the hand stay where they are.
    this->won = true;
    board->log.Won(*p, p->victoryPoints, board->players.turn);
    board->phaseBanner.handle = 0;  // no banner over the result
    step = &Kartova_Observer_Buy::Finished;
    return 1;
  }
  Happening discarded;
  board->TakeHappening(discarded);  // the play area and the hand go to the discard pile
  events.Push(std::make_unique<Kartova_Event_CardPos>(&p->discard, kZoneDiscard));
  if (!p->playArea.Empty() || !p->hand.Empty()) {
    board->sound.PlaySE("card_dis", 0);
    board->log.TurnDiscarded(*p, p->playArea.Count() + p->hand.Count());
  }
  int d = 300;
  // Bought cards first, then the hand, each slide 30 ms longer than the one before.
  for (Kartova_CardList* from : {&p->playArea, &p->hand}) {
    while (!from->Empty()) {
      Kartova_Card* const card = from->Front();
      p->discard.PushBack(from->PopFront());
      events.Push(std::make_unique<Kartova_Event_CardMove>(card, d, 1));
      d += 30;
    }
  }
  HoldOnLast();
  step = &Kartova_Observer_Buy::ToEndPhase;
  return 0;
}

int Kartova_Observer_Buy::ToEndPhase() {
  board->SetPhaseBanner("cg_ph", 2);
  return 1;
}
