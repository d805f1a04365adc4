#pragma once

#include "cards/EventQueue.h"
#include "match/Kartova_Board.h"
#include "match/PhaseBase.h"

// A phase that runs its own queue of card events: its current step runs only on a frame on
// which no event of the queue holds it up.
template <typename Derived>
class Kartova_Observer : public PhaseBase {
 public:
  int Update() override { return events.Run() == 1 ? (static_cast<Derived*>(this)->*step)() : 0; }
  void Finish() override {}

 protected:
  using Step = int (Derived::*)();
  Kartova_Observer(Kartova_Board* const b, const Step first) : board(b), step(first) {}
  // The player whose turn it is, taken anew by every step.
  Kartova_Player* Current() const { return board->players.CurrentPlayer(); }
  // A step that ends the phase once the queue no longer holds it.
  int Finished() { return 1; }
  // A step that ends the phase once the current player's turn banner has gone (its Draw clears
  // it after 600 ms or at once while Ctrl is held), putting up the banner of the action phase
  // that follows.
  int WaitTurnBanner() {
    if (Current()->showTurnBanner) return 0;
    board->SetPhaseBanner("cg_ph", 0);
    return 1;
  }
  void HoldOnLast() {
    if (Kartova_EventBase* last = events.Back()) last->SetResult(0);
  }

  Kartova_Board* board;  // not owned
  EventQueue events;
  Step step;
};
