/*
 * Collects changed rectangles, merging neighbours so that the fixed array never overflows.
 */
#include "platform/DamageArea.h"

namespace kit {

namespace {

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
  // Growing one side is enough: a gap of 15 pixels joins, a gap of 16 does not.
  const SDL_Rect grown{a.x - DamageArea::kNear, a.y - DamageArea::kNear, a.w + 2 * DamageArea::kNear,
                       a.h + 2 * DamageArea::kNear};
  return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

}  // namespace

void DamageArea::SetWhole(const int width, const int height) {
  rects[0] = {0, 0, width, height};
  count = width > 0 && height > 0 ? 1 : 0;
}

void DamageArea::Add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect joined = rect;
  // A join may reach rectangles neither part reached: the search starts over after each.
  for (int i = 0; i < count;) {
    if (!Near(rects[i], joined)) {
      ++i;
      continue;
    }
    SDL_UnionRect(&rects[i], &joined, &joined);
    // The last rectangle fills the hole, so order is not kept; each join shrinks the count, so
    // restarting ends.
    rects[i] = rects[--count];
    i = 0;
  }
  if (count == kMost) {
    for (int i = 0; i < count; ++i) SDL_UnionRect(&rects[i], &joined, &joined);
    count = 0;
  }
  rects[count++] = joined;
}

}  // namespace kit
