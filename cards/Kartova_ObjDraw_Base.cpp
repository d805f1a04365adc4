/*
 * Draws at whole pixels by casting both coordinates to int: 10.9 becomes 10 and -0.9 becomes 0.
 */
#include "cards/Kartova_ObjDraw_Base.h"

#include "platform/Kit.h"

int Kartova_ObjDraw_Base::Draw(const Vec2 position, const int handle) {
  return DrawGraph(static_cast<int>(position.x), static_cast<int>(position.y), handle, TRUE);
}
