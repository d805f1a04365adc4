#pragma once

// When a held key acts, the way the keyboard's own repeat does: once on the frame it goes down,
// then, held past a first delay, at a steady rate. Times are the frame clock's.
class KeyRepeat {
 public:
  static constexpr int kFirstDelayMs = 400;
  static constexpr int kIntervalMs = 50;

  // Takes the key's state for the new frame; true when the key acts on this frame.
  bool Update(bool down, int nowMs);
  // Whether the key acts on the current frame.
  bool Acts() const { return acts; }

 private:
  bool held = false;
  bool acts = false;
  int nextMs = 0;
};
