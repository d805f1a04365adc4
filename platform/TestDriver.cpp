/*
 * Puts a test in the place of the player and the clock, and lets it look at what the kit drew and
 * played. Everything goes through two shared states: the kit's own State and the headless Driver.
 * Keys, mouse buttons and pad input are queued as changes, while pointer, wheel, focus and quit
 * are written straight into State. Readers take the recorded frame and sounds, or render the frame
 * and read pixels back. A test calls Enable, starts the kit, then sets input, pumps, draws and
 * flips; Reset ends the cycle.
 */
#include "platform/TestDriver.h"

#include <SDL_image.h>

#include "platform/Kit.h"
#include "platform/KitData.h"
#include "platform/KitGamepad.h"
#include "platform/KitHeadless.h"
#include "platform/KitState.h"

namespace testdriver {

// Sets the clock to 0 but keeps the advance per read and the async delay as they were; Reset is
// what clears those. The seed lands in the kit's State, which Reset replaces, so Enable is called
// again after a Reset.
void Enable(const Options& options) {
  kit::headless::Driver& d = kit::headless::Get();
  d.enabled = true;
  d.options = options;
  d.clockMs = 0;
  SeedRand(1);
}

bool Enabled() { return kit::headless::Get().enabled; }

// The kit is shut down first because DxLib_End needs the window, renderer and handles held in
// State; replacing State before that would lose them undestroyed.
void Reset() {
  if (kit::Get().initialised) DxLib_End();
  kit::CloseDataArchive();  // a file may have been read without the kit started
  kit::Get() = kit::State();
  kit::ForgetGamepads();
  kit::headless::Get() = kit::headless::Driver();
}

void SetClock(const int ms) { kit::headless::Get().clockMs = ms; }

void AdvanceClock(const int ms) { kit::headless::Get().clockMs += ms; }

void SetClockAdvancePerRead(const int ms) { kit::headless::Get().clockAdvancePerRead = ms; }

// A press marks the keyboard as the last device at once, ahead of the queued change; a release
// leaves the last device alone.
void SetKey(const int code, const bool down) {
  if (down) kit::Get().lastDevice = INPUT_DEVICE_KEYBOARD;
  kit::QueueInput({kit::InputChange::Kind::Key, code, down});
}

// Queues a release for codes 1 to 255 whether held or not; code 0 is left out.
void ReleaseAllKeys() {
  for (int code = 1; code < 256; ++code) kit::QueueInput({kit::InputChange::Kind::Key, code, false});
}

namespace {

// Handed to the pad functions as the place for their changes, so pad input joins the same queue as
// keys and mouse buttons.
void Queue(const kit::InputChange& change) { kit::QueueInput(change); }

// Indexed by the value of testdriver::PadButton, so both orders must match: Up is 8 and finds
// DPAD_UP.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,  SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
// In the order of testdriver::PadAxis, for the same reason.
constexpr SDL_GameControllerAxis kPadAxes[] = {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY,
                                               SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

}  // namespace

void SetPadButton(const int pad, const PadButton button, const bool down) {
  kit::PadButton(pad, kPadButtons[static_cast<int>(button)], down, Queue);
}

void SetPadAxis(const int pad, const PadAxis axis, const int value) {
  kit::PadAxis(pad, kPadAxes[static_cast<int>(axis)], value, Queue);
}

void UnplugPad(const int pad) { kit::PadRemoved(pad, Queue); }

// Takes effect at once, unlike the queued buttons. The far edges are outside: at a width of 640, x
// 639 is inside and 640 is not.
void SetMouse(const int x, const int y) {
  kit::State& s = kit::Get();
  s.lastDevice = INPUT_DEVICE_MOUSE;
  s.mouseX = x;
  s.mouseY = y;
  s.mouseInside = x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// The mask is the whole state: passing the left button alone also releases right and middle.
void SetMouseButtons(const int mask) {
  for (const int button : {MOUSE_INPUT_LEFT, MOUSE_INPUT_RIGHT, MOUSE_INPUT_MIDDLE})
    kit::QueueInput({kit::InputChange::Kind::Button, button, (mask & button) != 0});
}

void TurnWheel(const int notches) { kit::Get().wheel += notches; }

void SeedRand(const uint32_t seed) {
  kit::State& s = kit::Get();
  // splitmix64 spreads a small seed over both words of the generator.
  uint64_t z = seed;
  // Each call moves z on and the mixing maps different inputs to different outputs, so the two
  // words always differ and are never both zero, even for seed 0.
  const auto next = [&z] {
    z += 0x9E3779B97F4A7C15ull;
    uint64_t x = z;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
  };
  s.rand0 = next();
  s.rand1 = next();
}

void SetAsyncDelayFrames(const int frames) { kit::headless::Get().asyncDelayFrames = frames < 0 ? 0 : frames; }

// DxLib_Init clears this flag, so a request made before it is lost; after it, every ProcessMessage
// returns -1.
void RequestQuit() { kit::Get().quitRequested = true; }

void SetWindowFocus(const bool focused) { kit::Get().focused = focused; }

// Draws casts the kind by its number, so reordering either enum alone would mislabel records.
static_assert(static_cast<int>(DrawRecord::Kind::Graph) == static_cast<int>(kit::DrawOp::Kind::Picture) &&
              static_cast<int>(DrawRecord::Kind::Box) == static_cast<int>(kit::DrawOp::Kind::Box) &&
              static_cast<int>(DrawRecord::Kind::Text) == static_cast<int>(kit::DrawOp::Kind::Text));

// Refills one shared vector on every call: copy the result to compare two frames.
const std::vector<DrawRecord>& Draws() {
  const kit::State& s = kit::Get();
  std::vector<DrawRecord>& draws = kit::headless::Get().draws;
  draws.clear();
  for (const kit::DrawOp& op : s.frame.Ops()) {
    DrawRecord record;
    record.kind = static_cast<DrawRecord::Kind>(op.kind);
    record.handle = op.handle;
    record.x = op.x;
    record.y = op.y;
    record.subPixel = op.subPixel;
    record.trans = op.trans;
    record.fill = op.fill;
    record.blendMode = op.blendMode;
    record.blendParam = op.blendParam;
    record.x2 = op.x2;
    record.y2 = op.y2;
    record.colour = op.colour;
    record.text = s.frame.Text(op);
    draws.push_back(std::move(record));
  }
  return draws;
}

int PresentCount() { return kit::Get().presentCount; }

// The event waits in SDL's queue until ProcessMessage turns it into a forced present, so the next
// ScreenFlip presents even an unchanged frame.
void ExposeWindow() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&event);
}

int IdleWaitMs() { return kit::IdleWaitMs(); }

const std::vector<SoundRecord>& Sounds() { return kit::headless::Get().sounds; }

void ClearSounds() { kit::headless::Get().sounds.clear(); }

int SoundVolume(const int handle) {
  const kit::State& s = kit::Get();
  const kit::Sound* const sound = s.sounds.Find(handle);
  return sound != nullptr ? sound->volume : -1;
}

std::string GraphPath(const int handle) {
  const kit::Picture* const picture = kit::Get().pictures.Find(handle);
  return picture != nullptr ? picture->path : "";
}

std::string SoundPath(const int handle) {
  const kit::State& s = kit::Get();
  const kit::Sound* const sound = s.sounds.Find(handle);
  return sound != nullptr ? sound->data->path : "";
}

// Pending draws are rendered first. Returns 0 outside the buffer or without a renderer, the same
// as a black pixel.
uint32_t ReadPixel(const int x, const int y) {
  kit::FlushDraws();
  const kit::State& s = kit::Get();
  if (s.renderer == nullptr || x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  Uint32 pixel = 0;
  const SDL_Rect rect{x, y, 1, 1};
  SDL_RenderReadPixels(s.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return pixel & 0x00FFFFFFu;
}

// Pending draws are not flushed here, as they would paint over the frame being asked about.
std::vector<uint32_t> ShownPixels() {
  const kit::State& s = kit::Get();
  if (s.renderer == nullptr) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
  SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), s.width * 4);
  for (uint32_t& pixel : pixels) pixel &= 0x00FFFFFFu;
  return pixels;
}

bool SavePng(const std::string& path) {
  kit::FlushDraws();
  const kit::State& s = kit::Get();
  if (s.renderer == nullptr) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  // The back buffer's alpha is not meaningful; the picture is saved opaque.
  SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  // A failed read or conversion stops before any file is written, and both surfaces are still
  // freed below.
  ok = ok && rgb != nullptr && IMG_SavePNG(rgb, path.c_str()) == 0;
  if (rgb != nullptr) SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace testdriver
