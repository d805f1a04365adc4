#include "cards/Kartova_Event_CardDraw.h"

#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "match/Kartova_Board.h"

Kartova_Event_CardDraw::Kartova_Event_CardDraw(Kartova_Player* const who, const int count, Kartova_Board* const b)
    : Kartova_CompositeEvent(&Kartova_Event_CardDraw::DrawCards), board(b), player(who), remaining(count) {}

void Kartova_Event_CardDraw::DrawCards() {
  events.Push(std::make_unique<Kartova_Event_CardPos>(&player->hand, kZoneHand));
  if (remaining == 0) {
    step = &Kartova_Event_CardDraw::Finished;
  } else {
    int delayMs = 0;
    int durationMs = 300;
    step = &Kartova_Event_CardDraw::Finished;
    while (remaining != 0) {
      if (player->deck.Empty()) {
        step = &Kartova_Event_CardDraw::Reshuffle;  // remaining keeps what is still owed
        break;
      }
      Kartova_Card* const card = player->deck.Front();
      if (card->record.type == kCardResource) player->resource += card->record.resource;
      board->sound.PlaySE("card_draw", delayMs);
      player->hand.PushBack(player->deck.PopFront());
      events.Push(std::make_unique<Kartova_Event_CardMove>(card, durationMs, 1));
      card->ShowFace();
      durationMs += 10;
      delayMs += 50;
      --remaining;
    }
  }
  // The last and longest slide holds the queue; the others run alongside it.
  HoldOnLast();
}

void Kartova_Event_CardDraw::Reshuffle() {
  if (player->discard.Empty()) {
    step = &Kartova_Event_CardDraw::Finished;  // the cards still owed are not drawn
    return;
  }
  events.Push(std::make_unique<Kartova_Event_CardPos>(&player->deck, kZoneDeck));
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
  board->sound.PlaySE("card_shuffle", 0);
  player->deck.Shuffle();
  step = &Kartova_Event_CardDraw::DrawCards;
}
