#pragma once

#include <cstdint>

#include "cards/Vec2.h"
#include "system/FocusRing.h"
#include "system/Input.h"

// The cursor as a point, for hit tests of the table's objects.
inline Vec2 MousePoint() {
  const auto [x, y] = MousePosition();
  return {x, y};
}

// Offers a table object's rectangle to the keyboard's focus; id keeps the focus on it as it moves.
inline void OfferFocus(const Vec2 pos, const Vec2 size, const std::uintptr_t id = 0) {
  OfferFocus(pos.x, pos.y, size.x, size.y, id);
}
