// The shared steps of the obstructions, included by Kartova_CardEffect.h only.
#pragma once

#include <string>

#include "match/CharacterName.h"
#include "cards/Kartova_Event_CardMove.h"
#include "cards/Kartova_Event_CardPos.h"
#include "cards/TargetChoice.h"

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::ShowCutin(const int cardId) {
  if (cutin != nullptr) return;
  playedId = cardId;
  cutin = std::make_unique<Kartova_CardCutin>(cardId);
  this->board->AddOverlay(cutin.get());
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::ChooseVictim(const int cardId, const Step next) {
  ShowCutin(cardId);
  OtherPlayers(*this->board, this->owner, targets);
  if (this->owner->controller->ChooseTarget(targets, 1, &victim) != 0) {
    this->finished = true;
    return;
  }
  if (victim == nullptr) return;  // asked again next frame
  this->board->log.Targeted(*this->owner, *victim, cardId);
  ShowVictim(victim);
  cutin->layersOn = false;
  // The player clicked the victim; a rival's choice is said, or it looks like any discard.
  if (!this->owner->isHuman) {
    targetLabel.SetText(std::string("→ ") + CharacterName(victim->characterId));
    targetLabel.anchor = {300, 300};
    this->board->AddOverlay(&targetLabel);
  }
  this->step = next;
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::RemoveCutin() {
  this->board->RemoveOverlay(&targetLabel);
  if (cutin == nullptr) return;
  this->board->RemoveOverlay(cutin.get());
  cutin.reset();
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::DiscardFromHand(Kartova_Player* const v, Kartova_Card* const card) {
  this->board->log.Lost(*v, card->record.id, *this->owner, playedId);
  ++lost;
  if (card->record.type == kCardResource) v->resource -= card->record.resource;
  v->discard.PushBack(v->hand.Remove(card));
  this->board->sound.PlaySE("card_dis", 0);
  this->events.Push(std::make_unique<Kartova_Event_CardPos>(&v->discard, kZoneDiscard));
  this->events.Push(std::make_unique<Kartova_Event_CardMove>(card, 300, 0));
  this->events.Push(std::make_unique<Kartova_Event_CardPos>(&v->hand, kZoneHand));
  card->ShowFace();
}

template <typename Derived>
Kartova_Card* Kartova_ObstructionEffect<Derived>::TakeFromVictim(const int kind) {
  Kartova_Card* chosen = nullptr;
  HandCards(*victim, kind, handCards);
  if (victim->controller->ChooseDiscard(handCards, 0, &chosen) != 0) {
    LogIfSpared(victim);
    RestoreDisplay(victim);
    this->step = &Kartova_ObstructionEffect::Finished;
    return nullptr;
  }
  if (chosen != nullptr) DiscardFromHand(victim, chosen);
  return chosen;
}

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::LogIfSpared(const Kartova_Player* const v) {
  if (lost == 0) this->board->log.Spared(*v, *this->owner, playedId);
}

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

template <typename Derived>
void Kartova_ObstructionEffect<Derived>::RestoreDisplay(Kartova_Player* const v) {
  Compact(v);
  this->owner->showDetail = true;
  this->owner->showZones = true;
  this->owner->showTurnBanner = false;
}
