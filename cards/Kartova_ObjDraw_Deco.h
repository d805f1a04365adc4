#pragma once

#include "cards/Vec2.h"

// A decoration wrapped around a draw: Before may change what is drawn or the kit's drawing
// state, After undoes it.
class Kartova_ObjDraw_Deco {
 public:
  virtual ~Kartova_ObjDraw_Deco() = default;
  // Runs before the drawer; may change position and handle.
  virtual int Before(Vec2& position, int& handle) = 0;
  // Runs after the drawer; true asks the chain to drop this decoration.
  virtual bool After() = 0;
};
