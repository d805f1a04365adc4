#pragma once

#include "cards/Kartova_ObjDraw_Deco.h"

// An alpha fade: draws at alpha, lowering it by fadePerMs each millisecond of the frame clock
// until it reaches targetAlpha. With targetAlpha at or above alpha it is a constant opacity.
class Kartova_ObjDraw_Deco_Trans : public Kartova_ObjDraw_Deco {
 public:
  Kartova_ObjDraw_Deco_Trans(double alpha, double targetAlpha, double fadePerMs);
  // Leaves the kit drawing without blending.
  ~Kartova_ObjDraw_Deco_Trans() override;
  int Before(Vec2& position, int& handle) override;
  bool After() override;

  double alpha;
  double targetAlpha;
  double fadePerMs;
  int lastMs = 0;  // frame time of the previous step; 0 before the first
};
