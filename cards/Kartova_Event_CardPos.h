#pragma once

#include "cards/Kartova_EventBase.h"
#include "match/Kartova_CardList.h"

// Lays out one zone for its content at the time it runs (the frame after it is queued, when
// the zone already holds its new cards), then passes.
class Kartova_Event_CardPos : public Kartova_EventBase {
 public:
  Kartova_Event_CardPos(Kartova_CardList* zone, ZoneLayout layout) : zone(zone), layout(layout) {}
  int Update() override;
  void OnFinish() override {}
  bool IsFinished() const override { return finished; }
  void SetResult(int) override {}

  Kartova_CardList* zone;  // not owned
  ZoneLayout layout;
  bool finished = false;
};
