#pragma once

#include "cards/EventQueue.h"
#include "cards/Kartova_EventBase.h"

// The pattern of every event made of steps (a card draw, the card effects): it runs its own
// queue of slides and layouts and, on a frame on which that queue no longer holds, its current
// step once. It holds its parent queue until its last step sets finished.
template <typename Derived>
class Kartova_CompositeEvent : public Kartova_EventBase {
 public:
  int Update() override {
    if (events.Run() == 1) (static_cast<Derived*>(this)->*step)();
    return 0;
  }
  void OnFinish() override {}
  bool IsFinished() const override { return finished; }
  void SetResult(int) override {}

 protected:
  using Step = void (Derived::*)();
  explicit Kartova_CompositeEvent(const Step first) : step(first) {}
  void Done() { finished = true; }
  // Makes the last event of the own queue hold it: the longest slide of a batch.
  void HoldOnLast() {
    if (Kartova_EventBase* last = events.Back()) last->SetResult(0);
  }

  EventQueue events;
  bool finished = false;
  Step step;
};
