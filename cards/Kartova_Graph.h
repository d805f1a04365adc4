#pragma once

#include "cards/DrawChain.h"
#include "cards/Kartova_ObjBase.h"
#include "cards/Vec2.h"

// A picture on the table: a kit handle with a position, a size, a hit rectangle and a
// visibility flag, drawn through its own draw chain.
class Kartova_Graph : public Kartova_ObjBase {
 public:
  // Draws handle at pos when visible; -1 when handle is 0 (nothing to draw).
  int Draw() override;
  // Draws the given handle at the given position through this object's chain when visible;
  // -1 when that handle is 0.
  virtual int DrawAt(Vec2 position, int drawHandle);
  // True when point lies in the hit rectangle, edges included; a NaN never hits; visible is
  // not looked at.
  virtual bool Contains(Vec2 point) const;
  // Shows picture h: handle and size become the picture's.
  void Show(int h);

  int handle = 0;
  Vec2 pos;
  Vec2 size;
  Vec2 hitLow;   // how far the hit rectangle reaches left of and above pos
  Vec2 hitHigh;  // how far it reaches right of and below the picture
  bool visible = true;
  DrawChain chain;
};
