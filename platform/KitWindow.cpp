// Window, back buffer, presentation and the event pump.
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/Kit.h"
#include "platform/KitData.h"
#include "platform/KitInput.h"
#include "platform/KitState.h"

namespace {

// Where the 800x600 back buffer lands in a window of the given size: scaled to fit, centred,
// with black bars on the long sides.
SDL_Rect Letterbox(const int outW, const int outH, const int w, const int h) {
  SDL_Rect r{0, 0, outW, outH};
  if (outW * h > outH * w) {
    r.w = outH * w / h;
    r.x = (outW - r.w) / 2;
  } else {
    r.h = outW * h / w;
    r.y = (outH - r.h) / 2;
  }
  return r;
}

// Whatever the screen shows may be gone or out of place after these: the next frame is presented
// even when it is drawn like the last.
void NoteWindowEvent(const SDL_Event& event) {
  kit::State& s = kit::Get();
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    // The back buffer's pixels are lost: the frame is drawn again from its record.
    s.clearPending = true;
    s.renderedOps = 0;
    s.forcePresent = true;
    return;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      s.forcePresent = true;
      break;
    default:
      break;
  }
}

// The software renderer draws into the window's surface, which SDL would otherwise back with an
// OpenGL texture: on a machine without a GPU that loads the whole software GL stack (some 70 MB)
// and costs more CPU per present than the game itself. The user's own setting still wins.
void KeepSoftwareFramebuffer() { SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT); }

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load_RW(kit::OpenData("data/graphic/icon.png"), 1);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

int ChangeWindowMode(const int windowed) {
  kit::State& s = kit::Get();
  kit::NoteWindowedSize();
  s.windowed = windowed != FALSE;
  if (s.window != nullptr) SDL_SetWindowFullscreen(s.window, s.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  s.forcePresent = true;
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

int DxLib_Init() {
  kit::State& s = kit::Get();
  if (s.initialised) return 0;
  s.timing = std::getenv("VELMORA_TIMING") != nullptr;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "velmora: cannot open a window: %s\n", SDL_GetError());
    return -1;
  }
  const bool drawing = !(s.headless && s.driverOptions.nullRenderer);
  if (drawing) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!s.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (s.headless) flags |= SDL_WINDOW_HIDDEN;
    s.window = SDL_CreateWindow(s.captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                s.windowWidth > 0 ? s.windowWidth : s.width,
                                s.windowHeight > 0 ? s.windowHeight : s.height, flags);
    if (s.window == nullptr) {
      std::fprintf(stderr, "velmora: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return -1;
    }
    const Uint32 rendererFlags =
        s.headless ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE
                   : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (s.headless || (driver != nullptr && SDL_strcasecmp(driver, "software") == 0)) KeepSoftwareFramebuffer();
    s.renderer = SDL_CreateRenderer(s.window, -1, rendererFlags);
    if (s.renderer == nullptr && !s.headless) {
      KeepSoftwareFramebuffer();
      s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (s.renderer != nullptr)
      s.backBuffer = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       s.width, s.height);
    if (s.renderer == nullptr || s.backBuffer == nullptr) {
      std::fprintf(stderr, "velmora: cannot draw into the window: %s\n", SDL_GetError());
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
  }
  SDL_ShowCursor(s.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  IMG_Init(IMG_INIT_PNG);
  kit::InitPictures();
  kit::InitFonts();
  s.audioOpen = kit::InitSound();
  s.initialised = true;
  s.quitRequested = false;
  s.lastFlipTicks = SDL_GetPerformanceCounter();
  if (!s.headless) {
    // Chance differs per run unless the test driver fixed it.
    const Uint64 seed = SDL_GetPerformanceCounter();
    s.rand0 ^= seed * 0x9E3779B97F4A7C15ull;
    s.rand1 ^= (seed << 17) + 0x632BE59BD9B4E019ull;
  }
  return 0;
}

int DxLib_End() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  // Handles still held go with the kit, in the reverse order of their making.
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
  return 0;
}

int ProcessMessage() {
  kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  kit::BeginInputFrame();
  s.pumpedSinceRead = true;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      s.quitRequested = true;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
               (event.key.keysym.mod & KMOD_ALT) != 0) {
      // Alt+Enter toggles fullscreen; the game never sees this Enter.
      if (s.window != nullptr) {
        const bool full = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        kit::NoteWindowedSize();
        s.windowed = full;
        SDL_SetWindowFullscreen(s.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        s.forcePresent = true;
      }
    } else if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
               event.type == SDL_RENDER_DEVICE_RESET) {
      NoteWindowEvent(event);
      if (!s.headless) kit::HandleInputEvent(event);
    } else if (!s.headless) {
      kit::HandleInputEvent(event);
    }
  }
  return s.quitRequested ? -1 : 0;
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
    s.presented = s.frame;
    s.forcePresent = false;
    ++s.presentCount;
  }
  if (s.headless) return 0;  // the test clock paces a headless run; nothing is shown
  if (present && s.renderer != nullptr) {
    kit::FlushDraws();
    SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(s.renderer, &outW, &outH);
    const SDL_Rect dst = Letterbox(outW, outH, s.width, s.height);
    SDL_RenderCopy(s.renderer, s.backBuffer, nullptr, &dst);
    SDL_RenderPresent(s.renderer);
    SDL_SetRenderTarget(s.renderer, s.backBuffer);
    if (s.timing && s.presentCount <= 6) {
      // Start-up timing for whoever measures it: time from process start to each early present.
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(s.renderer, &info);
      // The CPU time beside it tells what a quiet machine would see when this one is busy.
      std::fprintf(stderr, "velmora: frame %d presented at %.1f ms, %.1f ms of CPU (%s%s)\n", s.presentCount,
                   static_cast<double>(SDL_GetPerformanceCounter() - s.processStartTicks) * 1000.0 /
                       static_cast<double>(SDL_GetPerformanceFrequency()),
                   static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC, info.name, s.vsync ? ", vsync" : "");
    }
  }
  // Pace at the refresh rate: vsync blocks in the present when the display has it; where it does
  // not (Xvfb, software rendering, a frame with nothing new to present) the frame sleeps out the
  // rest of its period, never spinning.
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
  return 0;
}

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
