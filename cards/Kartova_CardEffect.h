#pragma once

#include <vector>

#include "cards/Kartova_CompositeEvent.h"
#include "cards/Kartova_CardCutin.h"
#include "cards/Kartova_Label.h"
#include "match/Kartova_Board.h"

// What every card effect has: the board, the player who played the card, and the steps of a
// composite event.
template <typename Derived>
class Kartova_CardEffect : public Kartova_CompositeEvent<Derived> {
 protected:
  using typename Kartova_CompositeEvent<Derived>::Step;
  Kartova_CardEffect(Kartova_Board* const b, Kartova_Player* const who, const Step first)
      : Kartova_CompositeEvent<Derived>(first), board(b), owner(who) {}

  Kartova_Board* board;    // not owned
  Kartova_Player* owner;   // not owned
};

// An obstruction: a cut-in on the screen while it resolves, and cards taken from a victim's
// hand. The cut-in goes when the effect is removed.
template <typename Derived>
class Kartova_ObstructionEffect : public Kartova_CardEffect<Derived> {
 public:
  ~Kartova_ObstructionEffect() override { RemoveCutin(); }
  void OnFinish() override { RemoveCutin(); }

 protected:
  using typename Kartova_CompositeEvent<Derived>::Step;
  Kartova_ObstructionEffect(Kartova_Board* const b, Kartova_Player* const who, const Step first)
      : Kartova_CardEffect<Derived>(b, who, first) {}

  // Shows the cut-in of cardId unless it is there already.
  void ShowCutin(int cardId);
  // One frame of the owner choosing whom to obstruct, the cut-in with its layers meanwhile:
  // on a choice the victim's zones show and next becomes the step; with nobody to choose the
  // effect is done.
  void ChooseVictim(int cardId, Step next);
  void RemoveCutin();
  // The victim loses card from its hand to its discard pile, sliding; a resource card takes
  // its resources with it.
  void DiscardFromHand(Kartova_Player* victim, Kartova_Card* card);
  // One frame of the victim choosing a card of kind (-1 for any) to lose: the card, already
  // sliding to the discard pile, or nullptr while the choice goes on. A victim with no such card
  // is spared: the display comes back and the effect ends.
  Kartova_Card* TakeFromVictim(int kind);
  // The last step: the effect ends once its own slides have.
  void Finished() { this->Done(); }
  // The owner's details and the victim's zones show while the victim loses cards.
  void ShowVictim(Kartova_Player* victim);
  // The player's panel goes back to compact, without zones or turn banner.
  static void Compact(Kartova_Player* player);
  // The victim's panel goes back to compact; the owner's details and zones come back.
  void RestoreDisplay(Kartova_Player* victim);
  // The log tells that the victim lost nothing, when no card has been taken from it yet.
  void LogIfSpared(const Kartova_Player* victim);

  Kartova_Player* victim = nullptr;  // not owned
  int playedId = 0;  // the obstruction card, as its cut-in shows it
  int lost = 0;      // cards taken from the current victim so far
  std::unique_ptr<Kartova_CardCutin> cutin;
  Kartova_Label targetLabel{26};  // whom a rival chose, on the cut-in
  // Whom the owner may choose and what a victim may lose, kept between frames for their storage.
  std::vector<Kartova_Player*> targets;
  std::vector<Kartova_Card*> handCards;
};

#include "cards/Kartova_CardEffect_impl.h"
