// Private to platform/: turns SDL input events into the kit's key and mouse state.
#pragma once

#include <SDL.h>

namespace kit {

// A key (kit key code) or a mouse button (MOUSE_INPUT_* mask) going down or up.
struct InputChange {
  enum class Kind { Key, Button };
  Kind kind = Kind::Key;
  int id = 0;
  bool down = false;
};

// Applies a change now, or, when the same key or button already changed this frame, keeps it
// for the next frame. Changes that leave the state as it is are dropped.
void OfferInput(const InputChange& change);
// Keeps a change for the next frame's BeginInputFrame (the test driver's inputs arrive so).
void QueueInput(const InputChange& change);
// Starts a frame's input: applies the first waiting change of each key and button.
void BeginInputFrame();
// Releases every key and button and drops waiting changes (the window lost the focus).
void ForgetHeldInput();
// Updates keys, cursor, buttons and the click log from one SDL event.
void HandleInputEvent(const SDL_Event& event);

}  // namespace kit
