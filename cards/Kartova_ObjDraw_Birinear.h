#pragma once

#include "cards/Kartova_ObjDraw_Base.h"

// The drawer of a sliding card: keeps the sub-pixel position, so the slide is smooth.
class Kartova_ObjDraw_Birinear : public Kartova_ObjDraw_Base {
 public:
  int Draw(Vec2 position, int handle) override;
};
