// The virtual pad: SDL calls Update as it pumps its events; the new lines of the file move the
// virtual controller's buttons and axes, and SDL's controller events follow as from any pad.
#include "platform/KitVirtualPad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kNoDevice = -1;

struct Pad {
  int fd = -1;
  int device = kNoDevice;
  SDL_JoystickID instance = -1;
  // Bytes read but not yet a whole line; a line longer than this is dropped.
  std::array<char, 256> pending{};
  size_t used = 0;
};
Pad pad;

void Apply(const kit::PadLine& line) {
  SDL_Joystick* const joystick = SDL_JoystickFromInstanceID(pad.instance);
  if (joystick == nullptr) return;  // not opened yet: the controller layer opens it on its event
  if (line.kind == kit::PadLine::Kind::kButton)
    SDL_JoystickSetVirtualButton(joystick, line.index, static_cast<Uint8>(line.value));
  else if (line.kind == kit::PadLine::Kind::kAxis)
    SDL_JoystickSetVirtualAxis(joystick, line.index, static_cast<Sint16>(line.value));
}

// Runs inside SDL's pump, on the game's thread: reads what the script wrote since the last call.
// A button or axis moves at most once a pump: SDL tells only the state a pump ends with, so a
// press and its release read together (a slow frame) would reach the game as nothing. The
// second change waits in the buffer for the next pump.
void SDLCALL Update(void*) {
  if (pad.fd < 0) return;
  uint32_t buttonsMoved = 0, axesMoved = 0;
  bool full = false;
  for (;;) {
    if (!full) {
      const ssize_t got = read(pad.fd, pad.pending.data() + pad.used, pad.pending.size() - pad.used);
      if (got > 0) pad.used += static_cast<size_t>(got);
    }
    size_t start = 0;
    bool waits = false;
    for (size_t i = 0; i < pad.used && !waits; ++i) {
      if (pad.pending[i] != '\n') continue;
      const kit::PadLine line = kit::ReadPadLine(std::string_view(pad.pending.data() + start, i - start));
      uint32_t& moved = line.kind == kit::PadLine::Kind::kAxis ? axesMoved : buttonsMoved;
      const uint32_t bit = line.kind == kit::PadLine::Kind::kNone ? 0 : 1u << line.index;
      if ((moved & bit) != 0) {
        waits = true;
        break;
      }
      moved |= bit;
      Apply(line);
      start = i + 1;
    }
    if (!waits && start == 0 && pad.used == pad.pending.size()) start = pad.used;  // no newline in a full buffer
    std::memmove(pad.pending.data(), pad.pending.data() + start, pad.used - start);
    pad.used -= start;
    full = pad.used == pad.pending.size();
    if (waits || start == 0) return;
  }
}

std::string_view NextWord(std::string_view& rest) {
  const size_t begin = rest.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(begin);
  const size_t end = std::min(rest.find_first_of(" \t\r"), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

}  // namespace

namespace kit {

PadLine ReadPadLine(std::string_view line) {
  PadLine out;
  const std::string_view name = NextWord(line);
  const std::string_view what = NextWord(line);
  if (name.empty() || what.empty() || !NextWord(line).empty()) return out;
  const std::string key(name);
  if (const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(key.c_str());
      button != SDL_CONTROLLER_BUTTON_INVALID) {
    if (what != "down" && what != "up") return out;
    return {PadLine::Kind::kButton, button, what == "down" ? 1 : 0};
  }
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(key.c_str());
  int value = 0;
  const auto [end, error] = std::from_chars(what.data(), what.data() + what.size(), value);
  if (axis == SDL_CONTROLLER_AXIS_INVALID || error != std::errc() || end != what.data() + what.size() ||
      value < -32768 || value > 32767)
    return out;
  return {PadLine::Kind::kAxis, axis, value};
}

void StartVirtualPad() {
  const char* const file = std::getenv("VELMORA_VIRTUAL_PAD");
  if (file == nullptr || *file == '\0' || pad.fd >= 0) return;
  pad.fd = open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (pad.fd < 0) return;
  // What was written before this run started was meant for another (a pipe cannot seek: fine).
  lseek(pad.fd, 0, SEEK_END);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // Every button and axis a pad has: SDL makes the controller mapping from the masks.
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.name = "Velmora virtual pad";
  desc.Update = Update;
  pad.device = SDL_JoystickAttachVirtualEx(&desc);
  if (pad.device == kNoDevice) {
    close(pad.fd);
    pad.fd = -1;
    return;
  }
  pad.instance = SDL_JoystickGetDeviceInstanceID(pad.device);
}

void StopVirtualPad() {
  if (pad.fd < 0) return;
  // Detached by instance: device indices shift as pads come and go.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickIsVirtual(i) && SDL_JoystickGetDeviceInstanceID(i) == pad.instance) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  close(pad.fd);
  pad = Pad{};
}

}  // namespace kit
