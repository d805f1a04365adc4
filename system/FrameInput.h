// The frame's input and clock as one value: what a scene, or a frame pushed over it, is given
// for its update. The questions of Input.h and InputEdges.h read the value in force.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "system/FrameClock.h"
#include "system/KeyPresses.h"
#include "system/MouseState.h"

struct FrameInput {
  static constexpr int kKeyCount = KeyPresses::kKeyCount;

  // Frames each key has been held, wrapping after 255; 0 when up.
  std::array<uint8_t, kKeyCount> held{};
  // The keys that went down this frame, and those that act (pressed or repeating).
  std::bitset<kKeyCount> pressed;
  std::bitset<kKeyCount> acts;
  MouseState mouse;
  FrameClock clock;

  // The input as the context read it for this frame.
  static FrameInput Of(const uint8_t (&keyHold)[kKeyCount], const KeyPresses& presses, const MouseState& mouse,
                       const FrameClock& clock);
  // No key, no button, no pointer, no wheel, at clock: what the scene under a pushed frame is
  // given, so it draws itself as always and nothing in it moves.
  static FrameInput Still(const FrameClock& clock);
};

// The input in force: the one a running update was given, otherwise the context's own for the
// frame (for what runs outside any update: the sound players, the loop itself).
const FrameInput& CurrentInput();

// Puts input in force for its lifetime, then the one before it again.
class InputScope {
 public:
  explicit InputScope(const FrameInput& input);
  ~InputScope();
  InputScope(const InputScope&) = delete;
  InputScope& operator=(const InputScope&) = delete;

 private:
  const FrameInput* previous;
};
