#include "match/Kartova_Observer_Start.h"

#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"

namespace {

constexpr int kStartingResources = 7;  // cards of id 0
constexpr int kStartingVictories = 3;  // cards of id 3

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
  for (int id = 0; id < 16; ++id) board->supply.PushBack(std::make_unique<Kartova_Card>(id));
  board->supply.LayoutSupply();
  step = &Kartova_Observer_Start::DealStartingDecks;
  return 0;
}

int Kartova_Observer_Start::DealStartingDecks() {
  const Kartova_Card* resource = SupplyCard(board->supply, 0);
  const Kartova_Card* victory = SupplyCard(board->supply, 3);
  for (const auto& player : board->players.players) {
    const auto deal = [&](const Kartova_Card* from, const int count, const bool scores) {
      for (int i = 0; from != nullptr && i < count; ++i) {
        std::unique_ptr<Kartova_Card> card = from->Clone();
        card->ShowBack();
        player->deck.PushBack(std::move(card));
        player->cardCount += 1;
        if (scores) player->victoryPoints += 1;
      }
    };
    deal(resource, kStartingResources, false);
    deal(victory, kStartingVictories, true);
    events.Push(std::make_unique<Kartova_Event_CardPos>(&player->deck, kZoneDeck));
  }
  SlideIn(Current()->deck, events, board->sound);
  HoldOnLast();  // the phase waits for the longest slide
  step = &Kartova_Observer_Start::DrawFirstHands;
  return 0;
}

int Kartova_Observer_Start::DrawFirstHands() {
  for (const auto& player : board->players.players) {
    player->deck.Shuffle();
    player->actions = 1;
    player->buys = 1;
    player->resource = 0;
    for (int i = 0; i < Kartova_Player::kHandSize && !player->deck.Empty(); ++i) {
      Kartova_Card* const card = player->deck.Front();
      player->hand.PushBack(player->deck.PopFront());
      if (card->record.type == kCardResource) player->resource += card->record.resource;
      card->ShowFace();
    }
    events.Push(std::make_unique<Kartova_Event_CardPos>(&player->hand, kZoneHand));
  }
  Kartova_Player* const first = Current();
  events.Push(std::make_unique<Kartova_Event_CardPos>(&first->hand, kZoneHand));
  SlideIn(first->hand, events, board->sound);
  HoldOnLast();
  step = &Kartova_Observer_Start::ShowTurnBanner;
  return 0;
}

int Kartova_Observer_Start::ShowTurnBanner() {
  Current()->showTurnBanner = true;
  board->log.TurnBegins(board->players.turn, *Current());
  step = &Kartova_Observer_Start::WaitTurnBanner;
  return 0;
}

