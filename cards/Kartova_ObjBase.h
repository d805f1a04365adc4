#pragma once

// Everything drawn on the card table: one Draw a frame, called by whoever owns the object.
class Kartova_ObjBase {
 public:
  virtual ~Kartova_ObjBase() = default;
  // Draws the object for this frame; 0 when drawn, -1 when there was nothing to draw.
  virtual int Draw() = 0;
};
