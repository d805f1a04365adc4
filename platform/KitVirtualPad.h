// Private to platform/: a pad that is no device. When VELMORA_VIRTUAL_PAD names a file, SDL's
// virtual game controller is plugged in and pressed by the lines written to that file while the
// game runs ("a down", "a up", "leftx -32768", in SDL's names for buttons and axes): a script
// drives the real game as a player's pad does, through SDL's own controller layer.
#pragma once

#include <string_view>

namespace kit {

// Plugs the virtual pad in when VELMORA_VIRTUAL_PAD names a readable file; nothing otherwise.
// Called once SDL's controller layer runs.
void StartVirtualPad();
// Pulls it out; its file is closed.
void StopVirtualPad();

// What one line of the pad's file asks: a button (SDL_GameControllerButton) going down or up, or
// an axis (SDL_GameControllerAxis) moving to value; kind kNone for a line that says nothing.
struct PadLine {
  enum class Kind { kNone, kButton, kAxis } kind = Kind::kNone;
  int index = -1;
  int value = 0;  // a button: 1 down, 0 up; an axis: -32768..32767
};
// Reads one line (without its newline).
PadLine ReadPadLine(std::string_view line);

}  // namespace kit
