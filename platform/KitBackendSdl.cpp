// The backend the game ships with: an accelerated renderer presenting at the display's refresh
// (or a software one paced to it), the mixer's channels on the sound device, the player's input,
// real time.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/FaultReport.h"
#include "platform/KitBackend.h"
#include "platform/KitInput.h"

#ifndef VELMORA_APP_ID
#define VELMORA_APP_ID "velmora"
#endif

namespace kit::backend {

namespace {

// Start-up timing for whoever measures it: time from process start to each early present.
void ReportPresentTiming(const State& s) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(s.renderer, &info);
  // The CPU time beside it tells what a quiet machine would see when this one is busy.
  char line[160];
  std::snprintf(line, sizeof line, "frame %d presented at %.1f ms, %.1f ms of CPU (%s%s)", s.presentCount,
                static_cast<double>(SDL_GetPerformanceCounter() - s.processStartTicks) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency()),
                static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC, info.name, s.vsync ? ", vsync" : "");
  ReportLine(line);
}

// Pace at the refresh rate: vsync blocks in the present when the display has it; where it does
// not (Xvfb, software rendering, a frame with nothing new to present) the frame sleeps out the
// rest of its period, never spinning.
void Pace(State& s) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 period = freq / static_cast<Uint64>(s.refreshRate);
  const Uint64 deadline = s.lastFlipTicks + period;
  Uint64 now = SDL_GetPerformanceCounter();
  if (now < deadline) {
    SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // A frame that ran long starts a new schedule instead of racing to catch up.
  s.lastFlipTicks = (now > deadline + period) ? now : deadline;
}

// Frames at the start that run unpaced while nothing has been drawn yet.
constexpr int kUnpacedStartFrames = 8;

// Shows the area of the back buffer in an unscaled window whose other pixels still show the
// frame before. The software renderer draws into the window's own surface, which keeps its
// pixels between presents, so only the area's parts are sent to the display; other renderers
// show a whole new frame each present and get the whole back buffer.
void PresentArea(State& s, const DamageArea& area) {
  SDL_SetRenderTarget(s.renderer, nullptr);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(s.renderer, &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    for (int r = 0; r < area.Count(); ++r) SDL_RenderCopy(s.renderer, s.backBuffer, &area.Rects()[r], &area.Rects()[r]);
    SDL_RenderFlush(s.renderer);
    SDL_UpdateWindowSurfaceRects(s.window, area.Rects(), area.Count());
  } else {
    SDL_RenderCopy(s.renderer, s.backBuffer, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
  }
  SDL_SetRenderTarget(s.renderer, s.backBuffer);
}

bool IsSet(const char* variable) {
  const char* const value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

void PrepareSdl() {
  // The window's class (X11) and application id (Wayland) are the game's id, which names its
  // desktop entry, so that docks pair the window with its launcher. A class set by the player
  // stays.
  setenv("SDL_VIDEO_X11_WMCLASS", VELMORA_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", VELMORA_APP_ID, 0);
}

const std::vector<const char*>& VideoDrivers() {
  // A driver the player (or a test, or a tool) asked for is SDL's business. Otherwise only the
  // drivers that show a window are tried: SDL left to itself falls back to its offscreen driver
  // when a display does not answer at once, and the game would run on unseen. Wayland's library
  // prints a line of its own when it has no runtime folder to look in, so it is left out then.
  static const std::vector<const char*> asked = {nullptr};
  static const std::vector<const char*> real = {"x11", "wayland"};
  static const std::vector<const char*> x11 = {"x11"};
  const char* const driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver != nullptr && driver[0] != '\0') return asked;
  return IsSet("WAYLAND_DISPLAY") || IsSet("XDG_RUNTIME_DIR") ? real : x11;
}

bool DisplayNamed() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

std::string NoDisplayNote() { return DisplayNamed() ? "" : " (neither DISPLAY nor WAYLAND_DISPLAY is set)"; }

bool OpensDevices() { return true; }

Uint32 ExtraWindowFlags() { return 0; }

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver != nullptr && SDL_strcasecmp(driver, "software") == 0) KeepSoftwareFramebuffer();
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (renderer != nullptr) return renderer;
  KeepSoftwareFramebuffer();
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

void Started(State& s) {
  // Chance differs per run.
  const Uint64 seed = SDL_GetPerformanceCounter();
  s.rand0 ^= seed * 0x9E3779B97F4A7C15ull;
  s.rand1 ^= (seed << 17) + 0x632BE59BD9B4E019ull;
}

void HandleInput(const SDL_Event& event) { HandleInputEvent(event); }

// The run's trace tells each new fit of the picture in the window, once.
void TraceFit(const int outW, const int outH, const SDL_Rect& fit) {
  static SDL_Rect told{};
  if (fit.x == told.x && fit.y == told.y && fit.w == told.w && fit.h == told.h) return;
  told = fit;
  TraceLine("window " + std::to_string(outW) + "x" + std::to_string(outH) + ", picture " + std::to_string(fit.w) +
            "x" + std::to_string(fit.h) + " at " + std::to_string(fit.x) + "," + std::to_string(fit.y));
}

void Present(const bool present) {
  State& s = Get();
  if (present && s.renderer != nullptr) {
    // Asked of the window itself: while the back buffer is the render target, SDL answers the
    // target's size, and the picture would be cut or stretched at any other window shape.
    SDL_SetRenderTarget(s.renderer, nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
    SDL_SetRenderTarget(s.renderer, s.backBuffer);
    const SDL_Rect dst = kit::Letterbox(outW, outH, s.width, s.height);
    TraceFit(outW, outH, dst);
    const bool unscaled = dst.x == 0 && dst.y == 0 && dst.w == s.width && dst.h == s.height;
    if (!s.changedWhole && unscaled && FlushDrawsWithin(s.changed)) {
      // An empty area: drawn alike after all (the record differed in its bookkeeping only).
      if (!s.changed.Empty()) PresentArea(s, s.changed);
    } else {
      FlushDraws();
      SDL_SetRenderTarget(s.renderer, nullptr);
      SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
      SDL_RenderClear(s.renderer);
      SDL_RenderCopy(s.renderer, s.backBuffer, nullptr, &dst);
      SDL_RenderPresent(s.renderer);
      SDL_SetRenderTarget(s.renderer, s.backBuffer);
    }
    if (s.timing && s.presentCount <= 6) ReportPresentTiming(s);
  }
  // Until the game has drawn anything, its frames are the start's loading, which nobody sees:
  // they run back to back, so the first picture is not held up by their periods. A few only,
  // so a start that waits on something never spins.
  if (!s.drewAnything && s.flipCount <= kUnpacedStartFrames) {
    s.lastFlipTicks = SDL_GetPerformanceCounter();
    return;
  }
  const int idleMs = present ? -1 : IdleWaitMs();
  if (idleMs < 0) {
    Pace(s);
    return;
  }
  // Nothing moves: the thread sleeps until input or the earliest wake, and the frames after it
  // keep a new schedule. The event stays queued for the next pump.
  SDL_WaitEventTimeout(nullptr, idleMs);
  s.lastFlipTicks = SDL_GetPerformanceCounter();
}

int ReadClock() { return NowMs(); }

int LoadDelayFrames() { return 0; }

// A stream decodes as it plays; a sound decoded whole is ready once its worker is done.
bool SoundDecoded(const SoundData& data) {
  return data.stream != nullptr || data.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool StillPlays(Sound& sound, const int handle) { return OwnsChannel(sound, handle); }

bool KeepsDrawRecord() { return false; }

void NoteSound(SoundEvent, int, const std::string&, int) {}

}  // namespace kit::backend

namespace kit {

int NowMs() { return static_cast<int>(SDL_GetTicks64()); }

}  // namespace kit
