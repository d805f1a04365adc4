// Every key's press and repeat, by kit key code. Unlike the frame-counting hold counters, a key
// held for minutes is pressed once: nothing here wraps.
#pragma once

#include <array>

#include "system/KeyRepeat.h"

class KeyPresses {
 public:
  static constexpr int kKeyCount = 256;

  // Takes the new frame's key states (non-zero for down, kKeyCount entries) at the frame clock.
  void Update(const char* down, int nowMs);
  // The key went down on this frame (false for a code out of range).
  bool Pressed(int code) const;
  // The key went down on this frame or repeats while held (false for a code out of range).
  bool Acts(int code) const;

 private:
  std::array<KeyRepeat, kKeyCount> keys{};
};
