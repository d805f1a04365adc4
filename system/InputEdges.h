// Input that acts once: a key on the first frame it is held, the middle button's release, and
// the wheel's turn this frame.
#pragma once

// True on the first frame the key (kit key code) is held.
bool IsKeyPressed(int code);
// The middle button went up this frame.
bool IsMiddleReleased();
// Wheel notches turned this frame, positive up (away from the player).
int WheelNotches();
