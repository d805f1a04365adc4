#pragma once

#include "cards/Vec2.h"

// The drawer of a picture object: puts a handle's pixels on the screen at whole pixels.
class Kartova_ObjDraw_Base {
 public:
  virtual ~Kartova_ObjDraw_Base() = default;
  // Draws handle at position, truncated towards zero, with transparency on; the kit's result.
  virtual int Draw(Vec2 position, int handle);
};
