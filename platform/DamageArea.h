// Private to platform/: the parts of the back buffer a frame changed, as a few rectangles, so
// that changes at opposite corners do not redraw the whole middle between them.
#pragma once

#include <SDL.h>

namespace kit {

class DamageArea {
 public:
  // Beyond this many rectangles apart, one rectangle around them all is cheaper to keep.
  static constexpr int kMost = 8;
  // Rectangles closer than this are drawn as one: two nearby draws cost less than their edges.
  static constexpr int kNear = 16;

  // Forgets every rectangle.
  void Clear() { count = 0; }
  // The whole of a width x height screen.
  void SetWhole(int width, int height);
  // Adds a rectangle, joined with every one it overlaps or nearly touches; once there would be
  // more than kMost, all of them become their bounding box.
  void Add(const SDL_Rect& rect);
  bool Empty() const { return count == 0; }
  int Count() const { return count; }
  const SDL_Rect* Rects() const { return rects; }

 private:
  SDL_Rect rects[kMost] = {};
  int count = 0;
};

}  // namespace kit
