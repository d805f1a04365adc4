// Window, back buffer, presentation and the event pump.
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "platform/KitBackend.h"
#include "platform/KitData.h"
#include "platform/KitGamepad.h"
#include "platform/KitInput.h"
#include "platform/KitState.h"

namespace {

namespace backend = kit::backend;

// Whatever the screen shows may be gone or out of place after these: the next frame is presented
// even when it is drawn like the last.
void NoteWindowEvent(const SDL_Event& event) {
  kit::State& s = kit::Get();
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    // The back buffer's pixels are lost: the frame is drawn again from its record.
    s.clearPending = true;
    s.renderedOps = 0;
    s.holdsPresented = false;
    s.forcePresent = true;
    return;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      kit::KeepWindowedSize();
      [[fallthrough]];
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      s.forcePresent = true;
      break;
    default:
      break;
  }
}

// Keys, buttons and the wheel may set the game going without the screen changing at once (a
// click that starts a phase), so they end a still streak; the pointer's moves do not.
bool IsPress(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return true;
    default:
      return false;
  }
}

// Still frames in a row before the kit sleeps between frames: a few frames of game logic that
// draw nothing new (a phase handing over to the next) run at the full rate first.
constexpr int kStillFramesBeforeSleep = 6;
// The longest sleep between two frames while nothing moves: a bound for anything that changes
// at a set time without asking for a wake.
constexpr int kLongestSleepMs = 250;

// Blocks from this size up are mapped on their own and unmapped when freed.
constexpr int kOwnMappingBytes = 256 * 1024;

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load_RW(kit::OpenData("data/graphic/icon.png"), 1);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int ChangeWindowMode(const int windowed) {
  kit::SetFullscreen(windowed == FALSE);
  return 0;
}

int SetGraphMode(const int width, const int height, const int /*colourBits*/, const int refreshRate) {
  kit::State& s = kit::Get();
  if (s.initialised || width <= 0 || height <= 0) return -1;
  s.width = width;
  s.height = height;
  s.refreshRate = refreshRate > 0 ? refreshRate : 60;
  return 0;
}

int SetMainWindowText(const char* sjisCaption) {
  kit::State& s = kit::Get();
  s.captionUtf8 = kit::SjisToUtf8(sjisCaption, std::char_traits<char>::length(sjisCaption));
  if (s.window != nullptr) SDL_SetWindowTitle(s.window, s.captionUtf8.c_str());
  return 0;
}

int SetWindowIconID(const int /*id*/) { return 0; }

int SetMouseDispFlag(const int visible) {
  kit::State& s = kit::Get();
  s.cursorVisible = visible != FALSE;
  if (s.initialised) SDL_ShowCursor(s.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

int SetOutApplicationLogValidFlag(const int /*valid*/) { return 0; }

namespace {

// A display that is there may still refuse a connection for a moment (X servers do under a
// burst of clients): the drivers are tried again a few times before the game gives up.
constexpr int kDriverRounds = 5;
constexpr Uint32 kDriverRetryMs = 200;

// Opens the window on the first video driver that gives one, the way the backend wants them
// tried; false, with one line saying why, when none does.
bool OpenWindow(kit::State& s) {
  // Opened hidden and shown once the renderer has it: an accelerated renderer may make the
  // window again for its own kind of surface, which the desktop would show as two windows.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN | backend::ExtraWindowFlags();
  if (!s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string reasons, earlier;
  // Taken once: the drivers tried set SDL's driver hint, which the backend would take for one
  // asked for.
  const std::vector<const char*> drivers = backend::VideoDrivers();
  const int rounds = backend::DisplayNamed() ? kDriverRounds : 1;
  for (int round = 0; round < rounds; ++round) {
    if (round > 0) {
      SDL_Delay(kDriverRetryMs);
      earlier = reasons;
      reasons.clear();
    }
    for (const char* driver : drivers) {
      if (driver != nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        kit::FitWindowToDisplay();  // the display's size is known once video is up
        s.window = SDL_CreateWindow(s.captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    s.windowWidth > 0 ? s.windowWidth : s.width,
                                    s.windowHeight > 0 ? s.windowHeight : s.height, flags);
        if (s.window != nullptr) {
          // Told, so that a slow display shows in the run's log.
          if (round > 0) ReportLine("the window opened on try " + std::to_string(round + 1) + ", after: " + earlier);
          return true;
        }
      }
      // SDL's reasons name their driver.
      reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  ReportLine("cannot open a window: " + reasons + backend::NoDisplayNote());
  return false;
}

}  // namespace

int DxLib_Init() {
  kit::State& s = kit::Get();
  if (s.initialised) return 0;
  // A picture's decode and keyed copy (1.9 MB each for a screen) would raise the heap's
  // threshold for mapping a block of its own to their size, after which every later decode
  // is carved from the heap and leaves holes it keeps: fixed, each goes back when freed.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  s.timing = std::getenv("VELMORA_TIMING") != nullptr;
  kit::TakeTimingMark();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  backend::PrepareSdl();
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    ReportLine(std::string("cannot start SDL: ") + SDL_GetError());
    return -1;
  }
  if (backend::OpensDevices()) {
    if (!OpenWindow(s)) {
      SDL_Quit();
      return -1;
    }
    s.renderer = backend::CreateRenderer(s.window);
    if (s.renderer != nullptr)
      s.backBuffer = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       s.width, s.height);
    if (s.renderer == nullptr || s.backBuffer == nullptr) {
      ReportLine(std::string("cannot draw into the window: ") + SDL_GetError());
      if (s.renderer != nullptr) SDL_DestroyRenderer(s.renderer);
      SDL_DestroyWindow(s.window);
      s.renderer = nullptr;
      s.window = nullptr;
      SDL_Quit();
      return -1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderTarget(s.renderer, s.backBuffer);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SetWindowIcon(s.window);
    if ((backend::ExtraWindowFlags() & SDL_WINDOW_HIDDEN) == 0) SDL_ShowWindow(s.window);
  } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ReportLine(std::string("cannot start SDL's video: ") + SDL_GetError());
    SDL_Quit();
    return -1;
  }
  SDL_ShowCursor(s.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  IMG_Init(IMG_INIT_PNG);
  kit::InitPictures();
  kit::InitFonts();
  s.audioOpen = backend::OpensDevices() && kit::InitSound();
  if (backend::OpensDevices()) kit::StartGamepads();
  s.initialised = true;
  s.quitRequested = false;
  s.lastFlipTicks = SDL_GetPerformanceCounter();
  backend::Started(s);
  return 0;
}

int DxLib_End() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  // Handles still held go with the kit, in the reverse order of their making.
  kit::StopGamepads();
  kit::ShutdownSound();
  kit::ShutdownFonts();
  kit::ShutdownPictures();
  kit::ShutdownFiles();
  if (s.backBuffer != nullptr) SDL_DestroyTexture(s.backBuffer);
  if (s.renderer != nullptr) SDL_DestroyRenderer(s.renderer);
  if (s.window != nullptr) SDL_DestroyWindow(s.window);
  s.backBuffer = nullptr;
  s.renderer = nullptr;
  s.window = nullptr;
  IMG_Quit();
  SDL_Quit();
  s.initialised = false;
  // A kit started again shows nothing of this run's last frame, whose handles are gone.
  s.frame.Clear();
  s.presented.Clear();
  s.renderedOps = 0;
  s.clearPending = false;
  s.holdsPresented = false;
  s.forcePresent = true;
  s.stillFrames = 0;
  s.wakeAtMs = -1;
  s.drewAnything = false;
  return 0;
}

int ProcessMessage() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  kit::BeginInputFrame();
  s.pumpedSinceRead = true;
  s.pressedThisFrame = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (IsPress(event)) s.pressedThisFrame = true;
    if (event.type == SDL_QUIT) {
      s.quitRequested = true;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
               (event.key.keysym.mod & KMOD_ALT) != 0) {
      // Alt+Enter toggles fullscreen; the game never sees this Enter.
      if (s.window != nullptr) kit::SetFullscreen((SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0);
    } else if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
               event.type == SDL_RENDER_DEVICE_RESET) {
      NoteWindowEvent(event);
      backend::HandleInput(event);
    } else {
      backend::HandleInput(event);
    }
  }
  return s.quitRequested ? -1 : 0;
}

int ReturnFreedMemory() {
  malloc_trim(0);
  return 0;
}

int SetDrawScreen(const int screen) { return screen == DX_SCREEN_BACK ? 0 : -1; }

int ScreenFlip() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  ++s.flipCount;
  kit::CollectDecodedSounds();
  // A frame drawn exactly like the one on the screen is neither rendered nor presented.
  const bool present = s.forcePresent || !(s.frame == s.presented);
  if (present) {
    s.changedWhole = s.forcePresent;
    if (s.changedWhole) s.changed.SetWhole(s.width, s.height);
    else s.changed = kit::ChangedArea(s.presented, s.frame);
    s.presented = s.frame;
    s.forcePresent = false;
    ++s.presentCount;
    s.drewAnything = s.drewAnything || !s.frame.Ops().empty();
  }
  s.stillFrames = present || s.pressedThisFrame ? 0 : std::min(s.stillFrames + 1, kStillFramesBeforeSleep);
  if (present) kit::NoteMarkBeforePresent();
  backend::Present(present);
  if (present) kit::NoteMarkAfterPresent();
  // A frame presented and rendered whole is what the back buffer holds until it is drawn on.
  if (present && !s.clearPending && s.renderedOps == s.frame.Ops().size()) s.holdsPresented = true;
  // Wakes are asked for anew by every frame that still waits for its time.
  s.wakeAtMs = -1;
  return 0;
}

int WakeWithin(const int ms) {
  kit::State& s = kit::Get();
  const long long at = static_cast<long long>(kit::NowMs()) + std::max(ms, 0);
  if (s.wakeAtMs < 0 || at < s.wakeAtMs) s.wakeAtMs = at;
  return 0;
}

namespace kit {

int IdleWaitMs() {
  const State& s = Get();
  if (s.stillFrames < kStillFramesBeforeSleep || !s.waitingInput.empty() || s.wheel != 0) return -1;
  // Held keys and buttons act on every frame (hurrying, repeats); loads finish without an event.
  if (s.mouseButtons != 0) return -1;
  for (const Uint8 key : s.keys)
    if (key != 0) return -1;
  if (GetASyncLoadNum() != 0 || SoundsDecoding()) return -1;
  if (s.wakeAtMs < 0) return kLongestSleepMs;
  const long long left = s.wakeAtMs - NowMs();
  if (left <= 0) return -1;
  return static_cast<int>(std::min<long long>(left, kLongestSleepMs));
}

}  // namespace kit

int ClearDrawScreen() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  // The clear happens when the frame is rendered; until then the back buffer keeps the picture
  // on the screen.
  s.frame.Clear();
  s.renderedOps = 0;
  s.clearPending = true;
  return 0;
}
