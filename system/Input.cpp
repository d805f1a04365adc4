#include "system/Input.h"

#include "platform/Kit.h"
#include "system/SystemContext.h"

bool IsConfirm() {
  const SystemContext& c = SystemContext::Instance();
  return (c.mouse.released & MOUSE_INPUT_LEFT) != 0 || c.keyPresses.Acts(KEY_INPUT_RETURN) ||
         c.keyPresses.Acts(KEY_INPUT_SPACE);
}

bool IsCancel() {
  const SystemContext& c = SystemContext::Instance();
  return (c.mouse.released & MOUSE_INPUT_RIGHT) != 0 || c.keyPresses.Acts(KEY_INPUT_BACK);
}

bool IsSkip() {
  const SystemContext& c = SystemContext::Instance();
  return c.keyHold[KEY_INPUT_LCONTROL] != 0 || c.keyHold[KEY_INPUT_RCONTROL] != 0;
}

std::pair<float, float> MousePosition() {
  const SystemContext& c = SystemContext::Instance();
  return {static_cast<float>(c.mouse.x), static_cast<float>(c.mouse.y)};
}

int NowMs() { return SystemContext::Instance().clock.nowMs; }
