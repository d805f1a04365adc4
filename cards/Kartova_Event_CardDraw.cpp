/*
 * Turns the rules' happenings into card slides, one batch per step. DrawCards shows draws until
 * none is left, the draw ends or a reshuffle comes up; Reshuffle then moves the discard pile, and
 * ShuffleDeck leads back to DrawCards for the rest. Each step picks its successor before
 * returning, and the event's own queue delays that successor until the slides are over.
 */
#include "cards/Kartova_Event_CardDraw.h"

#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "match/Kartova_Board.h"

Kartova_Event_CardDraw::Kartova_Event_CardDraw(Kartova_Player* const who, Kartova_Board* const b)
    : Kartova_CompositeEvent(&Kartova_Event_CardDraw::DrawCards), board(b), player(who) {}

void Kartova_Event_CardDraw::DrawCards() {
  // Queued ahead of the slides, so the layout has placed the cards when each slide reads its
  // target on its first update.
  events.Push(std::make_unique<Kartova_Event_CardPos>(&player->hand, kZoneHand));
  int delayMs = 0;
  int durationMs = 300;
  step = &Kartova_Event_CardDraw::Finished;
  for (const Happening* next; (next = board->PeekHappening()) != nullptr;) {
    // Only peeked at here, because Reshuffle takes this happening itself.
    if (next->kind == HappeningKind::kReshuffled) {
      step = &Kartova_Event_CardDraw::Reshuffle;
      break;
    }
    Happening h;
    board->TakeHappening(h);
    if (h.kind == HappeningKind::kDrawDone) break;
    std::unique_ptr<Kartova_Card> drawn = player->deck.TakeKind(h.card);
    player->ShowCounters(h.counters);
    // Without a matching card in the deck there is nothing to slide, but the counters have been
    // shown.
    if (drawn == nullptr) continue;
    Kartova_Card* const card = drawn.get();
    board->sound.PlaySE("card_draw", delayMs);
    player->hand.PushBack(std::move(drawn));
    events.Push(std::make_unique<Kartova_Event_CardMove>(card, durationMs, 1));
    card->ShowFace();
    // Staggers the batch: the third card gets 320 ms and a sound delayed by 100 ms.
    durationMs += 10;
    delayMs += 50;
  }
  // The last and longest slide holds the queue; the others run alongside it.
  HoldOnLast();
}

void Kartova_Event_CardDraw::Reshuffle() {
  Happening h;
  board->TakeHappening(h);
  events.Push(std::make_unique<Kartova_Event_CardPos>(&player->deck, kZoneDeck));
  // Logged before the loop empties the pile, while Count still gives the number of cards going
  // back.
  board->log.Reshuffled(*player, player->discard.Count());
  int delayMs = 0;
  int durationMs = 300;
  while (!player->discard.Empty()) {
    Kartova_Card* const card = player->discard.Front();
    player->deck.PushBack(player->discard.PopFront());
    board->sound.PlaySE("card_draw", delayMs);
    events.Push(std::make_unique<Kartova_Event_CardMove>(card, durationMs, 1));
    card->ShowBack();
    durationMs += 10;
    delayMs += 50;
  }
  HoldOnLast();
  step = &Kartova_Event_CardDraw::ShuffleDeck;
}

void Kartova_Event_CardDraw::ShuffleDeck() {
  Happening h;
  board->TakeHappening(h);  // the shuffle: the deck's order is the rules' own and never seen
  board->sound.PlaySE("card_shuffle", 0);
  step = &Kartova_Event_CardDraw::DrawCards;
}
