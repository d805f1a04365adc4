#include "match/Kartova_Observer_End.h"

#include "cards/Kartova_Event_CardDraw.h"

int Kartova_Observer_End::DrawNextHand() {
  Kartova_Player* const p = Current();
  Happening newHand;
  board->TakeHappening(newHand);
  p->ShowCounters(newHand.counters);
  // The next turn's resources are known, and shown, from the end of this one.
  events.Push(std::make_unique<Kartova_Event_CardDraw>(p, board));
  step = &Kartova_Observer_End::PassTurn;
  return 0;
}

int Kartova_Observer_End::PassTurn() {
  Kartova_Player* const p = Current();
  p->showDetail = false;
  p->showZones = false;
  p->showTurnBanner = false;
  Happening begins;
  board->TakeHappening(begins);  // the next player's turn
  Kartova_PlayerList& list = board->players;
  list.current = begins.seat;
  list.turn = begins.amount;
  Kartova_Player* const q = Current();
  q->showTurnBanner = false;
  q->showDetail = true;
  q->showZones = true;
  q->showTurnBanner = true;  // the banner's timer starts anew
  q->turnBannerStartMs = 0;
  board->log.TurnBegins(list.turn, *q);
  step = &Kartova_Observer_End::WaitTurnBanner;
  return 0;
}
