/*
 * Builds input values and keeps a pointer to the one in force. InputScope sets that pointer and
 * restores the previous one, so scopes nest; with none open, CurrentInput falls back to the
 * context's frame.
 */
#include "system/FrameInput.h"

#include "system/SystemContext.h"

namespace {

// Not owned; nullptr outside every scope.
const FrameInput* inForce = nullptr;

}  // namespace

FrameInput FrameInput::Of(const uint8_t (&keyHold)[kKeyCount], const KeyPresses& presses, const MouseState& mouse,
                          const FrameClock& clock) {
  FrameInput input;
  for (int code = 0; code < kKeyCount; ++code) {
    const size_t k = static_cast<size_t>(code);
    input.held[k] = keyHold[code];
    input.pressed[k] = presses.Pressed(code);
    input.acts[k] = presses.Acts(code);
  }
  input.mouse = mouse;
  input.clock = clock;
  return input;
}

FrameInput FrameInput::Still(const FrameClock& clock) {
  FrameInput input;
  // Outside any rectangle that starts at 0 or beyond, so nothing there counts as pointed at.
  input.mouse.x = input.mouse.y = -1;
  input.mouse.buttons = 0;
  input.clock = clock;
  return input;
}

const FrameInput& CurrentInput() { return inForce != nullptr ? *inForce : SystemContext::Instance().frame; }

// Only the address is kept: input must outlive the scope.
InputScope::InputScope(const FrameInput& input) : previous(inForce) { inForce = &input; }

InputScope::~InputScope() { inForce = previous; }
