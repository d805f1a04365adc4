/*
 * Runs the zone's layout and returns 1, so slides queued behind it can start in the same frame.
 */
#include "cards/Kartova_Event_CardPos.h"

int Kartova_Event_CardPos::Update() {
  zone->LayoutZone(layout);
  finished = true;
  return 1;
}
