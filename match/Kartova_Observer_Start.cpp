#include "match/Kartova_Observer_Start.h"

#include <utility>
#include <vector>

#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

// The first supply card of an id: the pile new cards of that kind are copied from.
const Kartova_Card* SupplyCard(const Kartova_CardList& supply, const int id) {
  for (const auto& card : supply.Entries())
    if (card->record.id == id) return card.get();
  return nullptr;
}

// Slides the cards of a zone in from where they stand, one after another, with a sound each.
void SlideIn(const Kartova_CardList& zone, EventQueue& events, SoundPlayer& sound) {
  int k = 0;
  for (const auto& card : zone.Entries()) {
    sound.PlaySE("card_buy", 50 * k);
    events.Push(std::make_unique<Kartova_Event_CardMove>(card.get(), 300 + 30 * k, 1));
    ++k;
  }
}

}  // namespace

int Kartova_Observer_Start::CreatePlayers() {
  board->boardVisible = true;
  board->log.Clear();  // a rematch keeps nothing of the match before
  board->players.Add(std::make_unique<Kartova_Player>(0, 0));
  for (const auto& [characterId, level] : board->opponents)
    board->players.Add(std::make_unique<Kartova_Player>(characterId, level));
  for (int k = 0; k < board->players.Count(); ++k) {
    Kartova_Player& p = *board->players.players[static_cast<size_t>(k)];
    p.position = {500, static_cast<float>(150 * k)};
    p.LayoutCompact();
  }
  Kartova_Player* const first = Current();
  first->showDetail = true;
  first->showZones = true;
  first->showTurnBanner = false;
  step = &Kartova_Observer_Start::CreateSupply;
  return 0;
}

int Kartova_Observer_Start::CreateSupply() {
  for (int id = 0; id < CardSet::kKinds; ++id) board->supply.PushBack(std::make_unique<Kartova_Card>(id));
  board->supply.LayoutSupply();
  step = &Kartova_Observer_Start::DealStartingDecks;
  return 0;
}

int Kartova_Observer_Start::DealStartingDecks() {
  board->cardSet = SystemContext::Instance().cards.Kinds();
  // A match nobody seeded is seeded from the clock, as the shuffle always was.
  const uint32_t seed = board->seed.value_or(static_cast<uint32_t>(GetNowCount()));
  board->seed.reset();
  board->ResetModel(MatchModel(board->cardSet, board->players.Count(), seed));
  board->model.Deal();
  std::vector<std::pair<int, int>> seats;
  for (const auto& player : board->players.players) seats.emplace_back(player->characterId, player->level);
  for (const auto& player : board->players.players) {
    player->controller->Watch(&board->model);
    player->controller->Meet(seats);
  }
  for (Happening h; board->TakeHappening(h);) {
    Kartova_Player& p = board->Seat(h.seat);
    if (const Kartova_Card* from = SupplyCard(board->supply, h.card)) {
      std::unique_ptr<Kartova_Card> card = from->Clone();
      card->ShowBack();
      p.deck.PushBack(std::move(card));
    }
    p.ShowCounters(h.counters);
  }
  for (const auto& player : board->players.players)
    events.Push(std::make_unique<Kartova_Event_CardPos>(&player->deck, kZoneDeck));
  SlideIn(Current()->deck, events, board->sound);
  HoldOnLast();  // the phase waits for the longest slide
  step = &Kartova_Observer_Start::DrawFirstHands;
  return 0;
}

int Kartova_Observer_Start::DrawFirstHands() {
  board->model.DrawFirstHands();
  // Every seat's deck is shuffled and its first hand drawn; the first turn's beginning is left
  // for the banner.
  for (const Happening* next; (next = board->PeekHappening()) != nullptr && next->kind != HappeningKind::kTurnBegins;) {
    Happening h;
    board->TakeHappening(h);
    Kartova_Player& p = board->Seat(h.seat);
    if (h.kind == HappeningKind::kDrew) {
      std::unique_ptr<Kartova_Card> card = p.deck.TakeKind(h.card);
      if (card != nullptr) card->ShowFace();
      p.hand.PushBack(std::move(card));
    }
    p.ShowCounters(h.counters);
    if (h.kind == HappeningKind::kDrawDone) events.Push(std::make_unique<Kartova_Event_CardPos>(&p.hand, kZoneHand));
  }
  Kartova_Player* const first = Current();
  events.Push(std::make_unique<Kartova_Event_CardPos>(&first->hand, kZoneHand));
  SlideIn(first->hand, events, board->sound);
  HoldOnLast();
  step = &Kartova_Observer_Start::ShowTurnBanner;
  return 0;
}

int Kartova_Observer_Start::ShowTurnBanner() {
  Happening h;
  board->TakeHappening(h);  // the first turn begins
  Current()->showTurnBanner = true;
  board->log.TurnBegins(board->players.turn, *Current());
  step = &Kartova_Observer_Start::WaitTurnBanner;
  return 0;
}
