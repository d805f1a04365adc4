// The window's size and full-screen state, as the player left them.
#include <algorithm>
#include <cstdio>

#include "platform/Kit.h"
#include "platform/KitState.h"

namespace kit {

SDL_Rect Letterbox(const int outW, const int outH, const int w, const int h) {
  SDL_Rect r{0, 0, outW, outH};
  if (outW <= 0 || outH <= 0 || w <= 0 || h <= 0) return r;
  // Rounded to the nearest pixel so that a bar is never a pixel wider on one side than needed.
  if (static_cast<long long>(outW) * h > static_cast<long long>(outH) * w) {
    r.w = static_cast<int>((static_cast<long long>(outH) * w + h / 2) / h);
    r.x = (outW - r.w) / 2;
  } else {
    r.h = static_cast<int>((static_cast<long long>(outW) * h + w / 2) / w);
    r.y = (outH - r.h) / 2;
  }
  return r;
}

void FitWindowToDisplay() {
  State& s = Get();
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // A size the screen cannot show (a hand-edited or damaged setting) would cost memory and time
  // for a window nobody sees whole; the size the window gets is what is remembered at the end.
  const int wantedWidth = s.windowWidth > 0 ? s.windowWidth : s.width;
  const int wantedHeight = s.windowHeight > 0 ? s.windowHeight : s.height;
  if (wantedWidth <= usable.w && wantedHeight <= usable.h) return;
  s.windowWidth = std::min(wantedWidth, usable.w);
  s.windowHeight = std::min(wantedHeight, usable.h);
  std::fprintf(stderr, "velmora: a window of %dx%d does not fit the screen; opening it at %dx%d\n", wantedWidth,
               wantedHeight, s.windowWidth, s.windowHeight);
}

namespace {

bool IsFullscreen(SDL_Window* const window) {
  return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Whether width x height is the size of the window's whole display: the size full screen gives.
bool IsDisplaySize(SDL_Window* const window, const int width, const int height) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
  return width == mode.w && height == mode.h;
}

}  // namespace

void NoteWindowedSize() {
  State& s = Get();
  if (s.window == nullptr || IsFullscreen(s.window)) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(s.window, &width, &height);
  if (s.leavingFullscreen) {
    if (IsDisplaySize(s.window, width, height)) return;
    // The window has its own size again.
    s.leavingFullscreen = false;
  }
  s.windowWidth = width;
  s.windowHeight = height;
}

void SetFullscreen(const bool full) {
  State& s = Get();
  s.windowed = !full;
  s.forcePresent = true;
  if (s.window == nullptr) return;
  const bool wasFull = IsFullscreen(s.window);
  if (!wasFull) NoteWindowedSize();
  SDL_SetWindowFullscreen(s.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (full || !wasFull) return;
  s.leavingFullscreen = true;
  KeepWindowedSize();
}

void KeepWindowedSize() {
  State& s = Get();
  if (s.window == nullptr || !s.leavingFullscreen || IsFullscreen(s.window)) return;
  if (s.windowWidth <= 0 || s.windowHeight <= 0) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(s.window, &width, &height);
  if (width != s.windowWidth || height != s.windowHeight) SDL_SetWindowSize(s.window, s.windowWidth, s.windowHeight);
}

}  // namespace kit

int GetWindowModeFlag() {
  const kit::State& s = kit::Get();
  if (s.window == nullptr) return s.windowed ? TRUE : FALSE;
  return (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 ? FALSE : TRUE;
}

int GetWindowActiveFlag() { return kit::Get().focused ? TRUE : FALSE; }

int SetWindowSize(const int width, const int height) {
  kit::State& s = kit::Get();
  if (width < 1 || height < 1) return -1;
  s.windowWidth = width;
  s.windowHeight = height;
  s.leavingFullscreen = false;  // a size asked for is the window's own
  if (s.window != nullptr) SDL_SetWindowSize(s.window, width, height);
  return 0;
}

int GetWindowSize(int* width, int* height) {
  kit::State& s = kit::Get();
  kit::NoteWindowedSize();
  if (width != nullptr) *width = s.windowWidth > 0 ? s.windowWidth : s.width;
  if (height != nullptr) *height = s.windowHeight > 0 ? s.windowHeight : s.height;
  return 0;
}
