// Private to platform/: game controllers, through SDL's game controller layer, as keys of the
// kit's key array (KEY_INPUT_PAD_* and, for the D-pad and the left stick, the arrow keys).
#pragma once

#include <SDL.h>

#include "platform/KitInput.h"

namespace kit {

// How a change reaches the key array: offered at once (SDL's events) or queued for the next
// frame (the test driver).
using InputSink = void (*)(const InputChange&);

// Starts SDL's controller layer with its built-in mapping database, the player's
// gamecontrollerdb.txt and SDL_GAMECONTROLLERCONFIG; controllers already plugged in arrive as
// added events.
void StartGamepads();
// Closes every open controller; their keys are released.
void StopGamepads();
// Handles one controller event (added, removed, button, axis); false for any other event.
bool HandleGamepadEvent(const SDL_Event& event);

// A controller's button (SDL_GameControllerButton) went down or up; controller tells controllers
// apart, so that one pad letting go of a button does not release another's.
void PadButton(int controller, int button, bool down, InputSink sink);
// A controller's axis (SDL_GameControllerAxis) moved to value (-32768..32767).
void PadAxis(int controller, int axis, int value, InputSink sink);
// The controller was pulled out: whatever it held is released.
void PadRemoved(int controller, InputSink sink);
// Forgets every controller's held inputs without releasing keys (the kit's state is reset).
void ForgetGamepads();

}  // namespace kit
