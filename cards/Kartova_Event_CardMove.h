#pragma once

#include "cards/Kartova_EventBase.h"
#include "cards/Kartova_Graph.h"

// Slides a card from where it stood when the event was made to where its zone's layout puts it,
// in durationMs; confirm or Ctrl finishes it at once. The card is drawn at sub-pixel positions
// while it slides.
class Kartova_Event_CardMove : public Kartova_EventBase {
 public:
  Kartova_Event_CardMove(Kartova_Graph* card, int durationMs, int result);
  int Update() override;
  // Lands the card on its target with a plain drawer.
  void OnFinish() override;
  bool IsFinished() const override { return finished; }
  void SetResult(int r) override { result = r; }

  Kartova_Graph* card;  // not owned
  Vec2 from;
  Vec2 to;
  Vec2 velocity;
  int startMs = 0;
  int durationMs;
  bool first = true;
  bool finished = false;
  int result;
};
