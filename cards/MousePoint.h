#pragma once

#include "cards/Vec2.h"
#include "system/Input.h"

// The cursor as a point, for hit tests of the table's objects.
inline Vec2 MousePoint() {
  const auto [x, y] = MousePosition();
  return {x, y};
}
