#include "system/InputEdges.h"

#include "platform/Kit.h"
#include "system/SystemContext.h"

bool IsKeyPressed(const int code) { return code >= 0 && code < 256 && SystemContext::Instance().keyHold[code] == 1; }

bool IsMiddleReleased() { return (SystemContext::Instance().mouse.released & MOUSE_INPUT_MIDDLE) != 0; }

int WheelNotches() { return SystemContext::Instance().mouse.wheel; }
