#include "system/InputEdges.h"

#include "platform/Kit.h"
#include "system/SystemContext.h"

bool IsKeyPressed(const int code) { return SystemContext::Instance().keyPresses.Pressed(code); }

bool IsKeyRepeated(const int code) { return SystemContext::Instance().keyPresses.Acts(code); }

bool IsMiddleReleased() { return (SystemContext::Instance().mouse.released & MOUSE_INPUT_MIDDLE) != 0; }

int WheelNotches() { return SystemContext::Instance().mouse.wheel; }
