// The shared steps of the obstructions, included by Kartova_CardEffect.h only.
#pragma once

#include <string>

#include "match/CharacterName.h"
#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "cards/TargetChoice.h"

// ChooseVictim calls this on every frame it waits, so an existing cut-in is kept. The board gets a
// plain pointer while the effect keeps ownership.
template <typename Derived>
void Kartova_ObstructionEffect<Derived>::ShowCutin(const int cardId) {
  if (cutin != nullptr) return;
  playedId = cardId;
  cutin = std::make_unique<Kartova_CardCutin>(cardId);
  this->board->AddOverlay(cutin.get());
}

// Stays the current step until the rules accept a victim: no choice yet, or a refused one, returns
// with step unchanged and victim null, so the next frame asks again.
template <typename Derived>
void Kartova_ObstructionEffect<Derived>::ChooseVictim(const int cardId, const Step next) {
  ShowCutin(cardId);
  this->TakeBegin();
  if (this->board->model.Awaiting() != Ask::kTarget) {
    // Nobody to aim at: the rules ended the effect already.
    this->TakeEnd();
    // Set directly, without passing through the Finished step, since there are no slides to wait
    // for.
    this->finished = true;
    return;
  }
  OtherPlayers(*this->board, this->owner, targets);
  // An answer other than 0 falls back to the first target, so the owner cannot decline to choose.
  if (this->owner->controller->ChooseTarget(targets, 1, &victim) != 0) victim = targets.front();
  if (victim == nullptr) return;  // asked again next frame
  if (!this->board->model.ChooseTarget(this->board->SeatOf(victim))) {
    victim = nullptr;
    return;
  }
  Happening aimed;
  // The aim must be taken off the queue here, or TakeFromVictim would peek at it instead of the
  // first loss.
  this->board->TakeHappening(aimed);
  this->board->log.Targeted(*this->owner, *victim, cardId);
  ShowVictim(victim);
  cutin->layersOn = false;
  // The player clicked the victim; a rival's choice is said, or it looks like any discard.
  if (!this->owner->isHuman) {
    targetLabel.SetText(std::string("→ ") + CharacterName(victim->characterId));
    targetLabel.anchor = {300, 300};
    targetLabel.colour = CharacterColour(victim->characterId);
    this->board->AddOverlay(&targetLabel);
  }
  this->step = next;
}

// Runs both at the finish and from the destructor, so it must bear being called twice. The
// overlays come off the board before the objects they point to are destroyed.
template <typename Derived>
void Kartova_ObstructionEffect<Derived>::RemoveCutin() {
  this->board->RemoveOverlay(&targetLabel);
  if (cutin == nullptr) return;
  this->board->RemoveOverlay(cutin.get());
  cutin.reset();
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::DiscardFromHand(Kartova_Player* const v, Kartova_Card* const card,
                                                          const Happening& loss) {
  this->board->log.Lost(*v, card->record.id, *this->owner, playedId);
  ++lost;
  v->ShowCounters(loss.counters);
  // The card passes from hand to pile without being destroyed, so the pointer still serves the
  // slide queued below.
  v->discard.PushBack(v->hand.Remove(card));
  this->board->sound.PlaySE("card_dis", 0);
  this->events.Push(std::make_unique<Kartova_Event_CardPos>(&v->discard, kZoneDiscard));
  this->events.Push(std::make_unique<Kartova_Event_CardMove>(card, 300, 0));
  this->events.Push(std::make_unique<Kartova_Event_CardPos>(&v->hand, kZoneHand));
  card->ShowFace();
}

// Takes one loss per call. A victim of card 13 with two cards gives two losses; the third call
// finds no kLost, restores the display and moves to Finished, with remaining still at 1.
template <typename Derived>
Kartova_Card* Kartova_ObstructionEffect<Derived>::TakeFromVictim() {
  const Happening* const next = this->board->PeekHappening();
  if (next != nullptr && next->kind == HappeningKind::kLost) {
    Happening loss;
    this->board->TakeHappening(loss);
    Kartova_Card* const card = victim->hand.At(loss.index);
    // Without a card at that index the loss is used up but the step stays, so the caller's step
    // runs again.
    if (card != nullptr) DiscardFromHand(victim, card, loss);
    return card;
  }
  // The rules take nothing more: a victim that lost nothing at all is said to be spared.
  if (next != nullptr && next->kind == HappeningKind::kSpared) {
    Happening spared;
    this->board->TakeHappening(spared);
    this->board->log.Spared(*victim, *this->owner, playedId);
  }
  RestoreDisplay(victim);
  this->step = &Kartova_ObstructionEffect::Finished;
  return nullptr;
}

// The two players get opposite flags, so of the pair only the victim shows its zones.
template <typename Derived>
void Kartova_ObstructionEffect<Derived>::ShowVictim(Kartova_Player* const v) {
  this->owner->showDetail = true;
  this->owner->showZones = false;
  v->showDetail = false;
  v->showZones = true;
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::Compact(Kartova_Player* const p) {
  p->showDetail = false;
  p->showZones = false;
  p->showTurnBanner = false;
}

// Compact comes first, so the owner's flags set after it hold even if v is the owner.
template <typename Derived>
void Kartova_ObstructionEffect<Derived>::RestoreDisplay(Kartova_Player* const v) {
  Compact(v);
  this->owner->showDetail = true;
  this->owner->showZones = true;
  this->owner->showTurnBanner = false;
}
