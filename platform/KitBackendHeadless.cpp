// The backend tests and tools link instead of the SDL one: SDL's offscreen video and dummy audio
// drivers with a hidden window and the software renderer (or no window, renderer and audio at
// all for the null renderer), the clock and the input the test driver sets, loads finishing
// after as many frames as it says, and a record of draws and sounds.
#include "platform/KitBackend.h"
#include "platform/KitHeadless.h"

#include <iterator>

namespace kit::headless {

Driver& Get() {
  static Driver driver;
  return driver;
}

}  // namespace kit::headless

namespace kit::backend {

void PrepareSdl() {
  // Headless whatever the machine has: no window appears and no sound device is opened.
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

const std::vector<const char*>& VideoDrivers() {
  static const std::vector<const char*> prepared = {nullptr};
  return prepared;
}

std::string NoDisplayNote() { return ""; }

// The offscreen driver needs no display, and fails for good when it fails.
bool DisplayNamed() { return false; }

bool OpensDevices() { return !headless::Get().options.nullRenderer; }

Uint32 ExtraWindowFlags() { return SDL_WINDOW_HIDDEN; }

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  KeepSoftwareFramebuffer();
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The driver's seed stands: runs repeat.
void Started(State&) {}

// Only the driver's input counts, never the (absent) window's.
void HandleInput(const SDL_Event&) {}

// The driver's clock paces a headless run; nothing is shown, but the back buffer may be brought
// to the presented frame as the game's window would be, redrawing only what changed.
void Present(const bool present) {
  const State& s = Get();
  if (!present || s.renderer == nullptr || !headless::Get().options.renderPresents) return;
  if (s.changedWhole) FlushDraws();
  else FlushDrawsWithin(s.changed);
}

int ReadClock() {
  headless::Driver& d = headless::Get();
  d.clockMs += d.clockAdvancePerRead;
  return d.clockMs;
}

int LoadDelayFrames() { return headless::Get().asyncDelayFrames; }

// A decode takes exactly the frames the driver asks for.
bool SoundDecoded(const SoundData& data) { return kit::Get().flipCount >= data.readyAtFlip; }

// A sound lasts its length on the driver's clock, so runs are repeatable.
bool StillPlays(Sound& sound, int) {
  DecodedChunk(*sound.data);
  return sound.looping || NowMs() - sound.startedMs < sound.data->lengthMs;
}

bool KeepsDrawRecord() { return headless::Get().options.record; }

void NoteSound(const SoundEvent event, const int handle, const std::string& path, const int playType) {
  headless::Driver& d = headless::Get();
  if (!d.options.record) return;
  static constexpr testdriver::SoundRecord::Kind kKinds[] = {
      testdriver::SoundRecord::Kind::Play, testdriver::SoundRecord::Kind::Stop, testdriver::SoundRecord::Kind::Delete};
  static_assert(std::size(kKinds) == static_cast<size_t>(SoundEvent::Delete) + 1, "one record kind for each event");
  testdriver::SoundRecord record;
  record.kind = kKinds[static_cast<int>(event)];
  record.handle = handle;
  record.path = path;
  record.playType = playType;
  record.atMs = d.clockMs;
  d.sounds.push_back(record);
}

}  // namespace kit::backend

namespace kit {

int NowMs() { return headless::Get().clockMs; }

}  // namespace kit
