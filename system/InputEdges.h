// Input that acts once: a key on the frame it goes down (or, where a held key should go on
// acting, at the keyboard's repeat), the middle button's release, and the wheel's turn this frame.
#pragma once

// True on the frame the key (kit key code) goes down, and never again while it stays held.
bool IsKeyPressed(int code);
// True on the frame the key goes down and, held past a first delay, at the keyboard's repeat
// rate: for keys that step through a list.
bool IsKeyRepeated(int code);
// Whether the key is held this frame.
bool IsKeyHeld(int code);
// The middle button went up this frame.
bool IsMiddleReleased();
// Wheel notches turned this frame, positive up (away from the player).
int WheelNotches();
