#pragma once

#include "cards/Kartova_ObjBase.h"
#include "cards/Vec2.h"

// A translucent box over part of the table: black, it dims what lies under it, so what is drawn
// after it (a story window) stands out; light, it shows what the cursor is over.
class Kartova_Shade : public Kartova_ObjBase {
 public:
  // Draws the box when visible; -1 when hidden.
  int Draw() override;

  Vec2 pos;
  Vec2 size{800, 600};
  int alpha = 150;
  unsigned int colour = 0;  // the kit's colour value; 0 is black
  bool visible = true;
};
