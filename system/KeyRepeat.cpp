#include "system/KeyRepeat.h"

bool KeyRepeat::Update(const bool down, const int nowMs) {
  acts = false;
  pressed = false;
  if (!down) {
    held = false;
    return acts;
  }
  if (!held) {
    held = true;
    acts = true;
    pressed = true;
    nextMs = nowMs + kFirstDelayMs;
    return acts;
  }
  // Differences, not comparisons, so the kit clock's wrap-around does not stall the repeat.
  if (nowMs - nextMs >= 0) {
    acts = true;
    nextMs += kIntervalMs;
    // A long frame yields one repeat, not a burst that catches up.
    if (nowMs - nextMs >= 0) nextMs = nowMs + kIntervalMs;
  }
  return acts;
}
