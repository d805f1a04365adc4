// Game controllers: SDL controller events in, kit key codes out.
#include "platform/KitGamepad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Kit.h"
#include "platform/KitState.h"
#include "platform/KitVirtualPad.h"

namespace {

constexpr int kNoCode = 0;

// SDL's button numbering to the kit's codes; the D-pad presses the arrow keys.
constexpr int ButtonCode(const int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KEY_INPUT_PAD_A;
    case SDL_CONTROLLER_BUTTON_B: return KEY_INPUT_PAD_B;
    case SDL_CONTROLLER_BUTTON_X: return KEY_INPUT_PAD_X;
    case SDL_CONTROLLER_BUTTON_Y: return KEY_INPUT_PAD_Y;
    case SDL_CONTROLLER_BUTTON_BACK: return KEY_INPUT_PAD_BACK;
    case SDL_CONTROLLER_BUTTON_START: return KEY_INPUT_PAD_START;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KEY_INPUT_PAD_LB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KEY_INPUT_PAD_RB;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KEY_INPUT_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KEY_INPUT_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KEY_INPUT_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KEY_INPUT_RIGHT;
    default: return kNoCode;
  }
}

// A stick pushed past the press mark holds its arrow until it comes back inside the release
// mark: a stick resting near the mark does not flicker.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 12000;
constexpr int kTriggerPress = 16384;

// Who holds each key: a bit per controller slot and source, so a key is let go only when the
// last holder lets go (the D-pad and the stick share the arrows; two pads share everything).
enum Source { kButtons = 0, kStickX = 1, kStickY = 2, kSourceCount = 3 };
constexpr int kSlots = 10;
std::array<uint32_t, 256> holders{};
std::vector<SDL_GameController*> opened;

uint32_t Bit(const int controller, const Source source) {
  const int slot = ((controller % kSlots) + kSlots) % kSlots;
  return 1u << (slot * kSourceCount + source);
}

void Hold(const int code, const uint32_t bit, const bool down, const kit::InputSink sink) {
  if (code == kNoCode) return;
  uint32_t& h = holders[static_cast<size_t>(code)];
  const bool was = h != 0;
  h = down ? (h | bit) : (h & ~bit);
  if (was != (h != 0)) sink({kit::InputChange::Kind::Key, code, h != 0});
}

void Offer(const kit::InputChange& change) { kit::OfferInput(change); }

// Far above SDL's own database (about half a megabyte): a larger file is no mapping list.
constexpr size_t kMostMappingBytes = 8 << 20;

// Reads the player's mapping file into text; false when there is none, or, said once, when it is
// not a regular file, cannot be read or is too large. Never waits on a pipe in its place.
bool ReadMappings(const std::string& file, std::string& text) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) return false;
  struct stat info {};
  const char* why = nullptr;
  if (fd < 0) why = std::strerror(errno);
  else if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) why = "not a regular file";
  else if (static_cast<unsigned long long>(info.st_size) > kMostMappingBytes) why = "larger than 8 MiB";
  if (why == nullptr) {
    text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
  }
  if (fd >= 0) close(fd);
  if (why != nullptr) std::fprintf(stderr, "velmora: the pad mappings %s are not read (%s)\n", file.c_str(), why);
  return why == nullptr;
}

// Beside the database built into SDL: the player's own file, in the game's config folder, and
// SDL_GAMECONTROLLERCONFIG (one mapping a line), added last so that it wins.
void AddMappings() {
  std::string file;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0')
    file = std::string(config) + "/velmora/gamecontrollerdb.txt";
  else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    file = std::string(home) + "/.config/velmora/gamecontrollerdb.txt";
  std::string text;
  if (!file.empty() && ReadMappings(file, text) &&
      SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1) <= 0)
    std::fprintf(stderr, "velmora: the pad mappings %s add no pad (none SDL can read, or only ones it knows)\n",
                 file.c_str());
  if (const char* env = std::getenv("SDL_GAMECONTROLLERCONFIG"); env != nullptr && *env != '\0')
    SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(env, static_cast<int>(std::strlen(env))), 1);
}

}  // namespace

namespace kit {

void StartGamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;  // the game plays on without pads
  AddMappings();
  StartVirtualPad();
}

void StopGamepads() {
  for (SDL_GameController* c : opened) SDL_GameControllerClose(c);
  opened.clear();
  StopVirtualPad();
  ForgetGamepads();
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool HandleGamepadEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Hot plug: a controller plugged in while the game runs is opened at once.
      if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which); c != nullptr) opened.push_back(c);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(event.cdevice.which, Offer);
      for (auto it = opened.begin(); it != opened.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == event.cdevice.which) {
          SDL_GameControllerClose(*it);
          opened.erase(it);
          break;
        }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, Offer);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      PadAxis(event.caxis.which, event.caxis.axis, event.caxis.value, Offer);
      return true;
    default:
      return false;
  }
}

void PadButton(const int controller, const int button, const bool down, const InputSink sink) {
  if (down) Get().lastDevice = INPUT_DEVICE_PAD;
  Hold(ButtonCode(button), Bit(controller, kButtons), down, sink);
}

void PadAxis(const int controller, const int axis, const int value, const InputSink sink) {
  if (value >= kStickPress || value <= -kStickPress) Get().lastDevice = INPUT_DEVICE_PAD;
  const auto stick = [&](const Source source, const int lessCode, const int moreCode) {
    const uint32_t bit = Bit(controller, source);
    const bool lessHeld = (holders[static_cast<size_t>(lessCode)] & bit) != 0;
    const bool moreHeld = (holders[static_cast<size_t>(moreCode)] & bit) != 0;
    Hold(lessCode, bit, value <= -kStickPress || (lessHeld && value <= -kStickRelease), sink);
    Hold(moreCode, bit, value >= kStickPress || (moreHeld && value >= kStickRelease), sink);
  };
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: stick(kStickX, KEY_INPUT_LEFT, KEY_INPUT_RIGHT); break;
    case SDL_CONTROLLER_AXIS_LEFTY: stick(kStickY, KEY_INPUT_UP, KEY_INPUT_DOWN); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Hold(KEY_INPUT_PAD_LT, Bit(controller, kButtons), value >= kTriggerPress, sink); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Hold(KEY_INPUT_PAD_RT, Bit(controller, kButtons), value >= kTriggerPress, sink); break;
    default: break;
  }
}

void PadRemoved(const int controller, const InputSink sink) {
  uint32_t all = 0;
  for (int s = 0; s < kSourceCount; ++s) all |= Bit(controller, static_cast<Source>(s));
  for (size_t code = 0; code < holders.size(); ++code)
    if ((holders[code] & all) != 0) Hold(static_cast<int>(code), all, false, sink);
}

void ForgetGamepads() { holders.fill(0); }

}  // namespace kit
