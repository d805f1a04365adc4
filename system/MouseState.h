#pragma once

// The mouse as seen at the start of the frame.
struct MouseState {
  int x = 0;         // cursor in window pixels; -1 when the kit could not report it
  int y = 0;
  int buttons = -1;  // mask at the last edge computation (1 left, 2 right, 4 middle); -1 not yet known
  int released = 0;  // buttons that went up since the previous edge computation
  int wheel = 0;     // wheel notches turned since the previous frame, positive up
};
