#pragma once

// The frame's time: the kit's millisecond count taken once per frame, so every object of one
// frame sees the same time and every time step is one frame long.
struct FrameClock {
  int nowMs = 0;
  // Time the game stood still under the settings screen; the frame clock leaves it out, so
  // waits and slides go on where they stopped.
  int pausedMs = 0;
};
