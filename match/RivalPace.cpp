/*
 * Cuts lengths to a percentage while the flag last set says a rival is playing.
 */
#include "match/RivalPace.h"

#include "system/SystemContext.h"

namespace rivalpace {

namespace {
bool rivalTurn = false;
}  // namespace

void SetRivalTurn(const bool rival) { rivalTurn = rival; }

int Scaled(const int ms) {
  if (!rivalTurn) return ms;
  // Multiplying before dividing keeps the fraction: 250 at 75 percent gives 187, not 0.
  return ms * SystemContext::Instance().settings.RivalTimePercent() / 100;
}

}  // namespace rivalpace
