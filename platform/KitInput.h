// Private to platform/: turns SDL input events into the kit's key and mouse state.
#pragma once

#include <SDL.h>

namespace kit {

// Updates keys, cursor, buttons and the click log from one SDL event.
void HandleInputEvent(const SDL_Event& event);

}  // namespace kit
