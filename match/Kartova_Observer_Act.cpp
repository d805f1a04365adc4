#include "match/Kartova_Observer_Act.h"

#include <vector>

#include "cards/CardEffectFactory.h"
#include "cards/Kartova_Event_CardDraw.h"
#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"

int Kartova_Observer_Act::OfferActions() {
  Kartova_Player* const p = Current();
  // The rules end the action phase by themselves once actions or action cards run out.
  if (board->model.Awaiting() != Ask::kAction) {
    step = &Kartova_Observer_Act::EndActions;
    return 0;
  }
  pop.Update();
  // The hand's cards the rules let it play, in hand order.
  board->model.ActionOptions(options);
  candidates.clear();
  for (const int index : options) candidates.push_back(p->hand.At(index));
  const int r = p->controller->ChooseAction(candidates, 1, &chosen);
  if (r == 0 && chosen != nullptr) {
    pop.Hide();
    step = &Kartova_Observer_Act::PlayChosen;
  } else if (r == 1) {
    board->model.EndActions();
    step = &Kartova_Observer_Act::EndActions;
  }
  return 0;
}

int Kartova_Observer_Act::PlayChosen() {
  Kartova_Player* const p = Current();
  const int index = p->hand.IndexOf(chosen);
  if (!board->model.PlayAction(index)) {
    step = &Kartova_Observer_Act::OfferActions;  // not a card the rules let it play
    return 0;
  }
  Happening played;
  board->TakeHappening(played);
  Kartova_Card* const c = chosen;
  p->playArea.PushBack(p->hand.Remove(c));
  events.Push(std::make_unique<Kartova_Event_CardPos>(&p->playArea, kZonePlayArea));
  events.Push(std::make_unique<Kartova_Event_CardMove>(c, 300, 0));
  events.Push(std::make_unique<Kartova_Event_CardPos>(&p->hand, kZoneHand));  // closes the gap after the slide
  c->ShowFace();
  board->log.Played(*p, c->record.id);
  p->ShowCounters(played.counters);
  // The card's draws, then its effect, run after its slide and before the next choice.
  if (c->record.drawCount != 0) events.Push(std::make_unique<Kartova_Event_CardDraw>(p, board));
  events.Push(CreateCardEffect(board, c->record.id, p));
  step = &Kartova_Observer_Act::OfferActions;
  return 0;
}

int Kartova_Observer_Act::EndActions() {
  Kartova_Player* const p = Current();
  Happening ended;
  board->TakeHappening(ended);  // the play area goes to the discard pile
  events.Push(std::make_unique<Kartova_Event_CardPos>(&p->discard, kZoneDiscard));
  if (!p->playArea.Empty()) {
    board->sound.PlaySE("card_dis", 0);
    while (!p->playArea.Empty()) {
      Kartova_Card* const x = p->playArea.Front();
      p->discard.PushBack(p->playArea.PopFront());
      events.Push(std::make_unique<Kartova_Event_CardMove>(x, 300, 1));
    }
  }
  HoldOnLast();
  step = &Kartova_Observer_Act::ToBuyPhase;
  return 0;
}

int Kartova_Observer_Act::ToBuyPhase() {
  board->SetPhaseBanner("cg_ph", 1);
  return 1;
}
