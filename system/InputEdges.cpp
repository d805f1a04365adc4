/*
 * Reads keys, middle button and wheel from CurrentInput(), with key codes checked first so that an
 * unknown one simply counts as up.
 */
#include "system/InputEdges.h"

#include "platform/Kit.h"
#include "system/FrameInput.h"

namespace {

// Must come before the cast to size_t, which would turn -1 into a huge index.
bool InRange(const int code) { return code >= 0 && code < FrameInput::kKeyCount; }

}  // namespace

bool IsKeyPressed(const int code) { return InRange(code) && CurrentInput().pressed[static_cast<size_t>(code)]; }

bool IsKeyRepeated(const int code) { return InRange(code) && CurrentInput().acts[static_cast<size_t>(code)]; }

bool IsKeyHeld(const int code) { return InRange(code) && CurrentInput().held[static_cast<size_t>(code)] != 0; }

bool IsMiddleReleased() { return (CurrentInput().mouse.released & MOUSE_INPUT_MIDDLE) != 0; }

int WheelNotches() { return CurrentInput().mouse.wheel; }
