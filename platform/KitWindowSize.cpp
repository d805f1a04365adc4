// The window's size and full-screen state, as the player left them.
#include <algorithm>
#include <cstdio>

#include "platform/Kit.h"
#include "platform/KitState.h"

namespace kit {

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

void NoteWindowedSize() {
  State& s = Get();
  if (s.window == nullptr || (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  SDL_GetWindowSize(s.window, &s.windowWidth, &s.windowHeight);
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
