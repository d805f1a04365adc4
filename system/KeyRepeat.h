#pragma once

// When a held key acts, the way the keyboard's own repeat does: once on the frame it goes down,
// then, held past a first delay, at a steady rate. Times are the frame clock's.
class KeyRepeat {
 public:
  static constexpr int kFirstDelayMs = 400;
  static constexpr int kIntervalMs = 50;

  // Takes the key's state for the new frame; true when the key acts on this frame.
  bool Update(bool down, int nowMs);
  // Whether the key acts on the current frame: its press, or a repeat.
  bool Acts() const { return acts; }
  // Whether the key went down on the current frame; however long it is held, never again.
  bool Pressed() const { return pressed; }

 private:
  bool held = false;
  bool acts = false;
  bool pressed = false;
  int nextMs = 0;
};
