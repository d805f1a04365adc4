/*
 * Hands the float position to the kit unrounded, so fractions of a pixel are kept.
 */
#include "cards/Kartova_ObjDraw_Birinear.h"

#include "platform/Kit.h"

int Kartova_ObjDraw_Birinear::Draw(const Vec2 position, const int handle) {
  return DrawGraphF(position.x, position.y, handle, TRUE);
}
