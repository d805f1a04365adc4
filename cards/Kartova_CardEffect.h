#pragma once

#include <vector>

#include "cards/Kartova_CompositeEvent.h"
#include "cards/Kartova_CardCutin.h"
#include "cards/Kartova_Label.h"
#include "match/Kartova_Board.h"

// What every card effect has: the board, the player who played the card, and the steps of a
// composite event. An effect shows what the rules did when the card was played (or when its
// choice was made), taking the effect's happenings from its beginning to its end.
template <typename Derived>
class Kartova_CardEffect : public Kartova_CompositeEvent<Derived> {
 protected:
  using typename Kartova_CompositeEvent<Derived>::Step;
  Kartova_CardEffect(Kartova_Board* const b, Kartova_Player* const who, const Step first)
      : Kartova_CompositeEvent<Derived>(first), board(b), owner(who) {}

  // Takes the happening that begins the effect, once.
  void TakeBegin() {
    if (begun) return;
    begun = true;
    Happening h;
    board->TakeHappening(h);
  }
  // Takes what is left of the effect's happenings, through its end.
  void TakeEnd() {
    for (Happening h; board->TakeHappening(h);)
      if (h.kind == HappeningKind::kEffectEnds) break;
  }
  // The last step: the effect ends once its own slides have.
  void Finished() {
    TakeEnd();
    this->Done();
  }

  Kartova_Board* board;    // not owned
  Kartova_Player* owner;   // not owned
  bool begun = false;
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
  // The victim loses card from its hand to its discard pile, sliding; its panel shows what the
  // loss left it (a resource card takes its resources with it).
  void DiscardFromHand(Kartova_Player* victim, Kartova_Card* card, const Happening& loss);
  // Shows the victim's next loss: the card, already sliding to the discard pile; nullptr when
  // the rules took nothing more from it (it was spared, or its hand ran out): the display comes
  // back and the effect ends.
  Kartova_Card* TakeFromVictim();
  // The owner's details and the victim's zones show while the victim loses cards.
  void ShowVictim(Kartova_Player* victim);
  // The player's panel goes back to compact, without zones or turn banner.
  static void Compact(Kartova_Player* player);
  // The victim's panel goes back to compact; the owner's details and zones come back.
  void RestoreDisplay(Kartova_Player* victim);

  Kartova_Player* victim = nullptr;  // not owned
  int playedId = 0;  // the obstruction card, as its cut-in shows it
  int lost = 0;      // cards taken from the current victim so far
  std::unique_ptr<Kartova_CardCutin> cutin;
  Kartova_Label targetLabel{26};  // whom a rival chose, on the cut-in
  // Whom the owner may choose, kept between frames for its storage.
  std::vector<Kartova_Player*> targets;
};

#include "cards/Kartova_CardEffect_impl.h"
