/*
 * Answers from CurrentInput() alone and keeps no state, so asking a question twice uses nothing
 * up.
 */
#include "system/Input.h"

#include "platform/Kit.h"
#include "system/FrameInput.h"

bool IsConfirm() {
  const FrameInput& in = CurrentInput();
  return (in.mouse.released & MOUSE_INPUT_LEFT) != 0 || in.acts[KEY_INPUT_RETURN] || in.acts[KEY_INPUT_SPACE];
}

bool IsCancel() {
  const FrameInput& in = CurrentInput();
  return (in.mouse.released & MOUSE_INPUT_RIGHT) != 0 || in.acts[KEY_INPUT_BACK];
}

bool IsSkip() {
  const FrameInput& in = CurrentInput();
  // Takes held, not acts, so skipping covers each frame the key is down instead of following the
  // repeat's pace.
  return in.held[KEY_INPUT_LCONTROL] != 0 || in.held[KEY_INPUT_RCONTROL] != 0;
}

std::pair<float, float> MousePosition() {
  const FrameInput& in = CurrentInput();
  return {static_cast<float>(in.mouse.x), static_cast<float>(in.mouse.y)};
}

int NowMs() { return CurrentInput().clock.nowMs; }
