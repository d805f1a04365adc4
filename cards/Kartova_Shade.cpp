/*
 * Fills a box under alpha blending, then resets the blend mode so its opacity does not carry over
 * to the next draw.
 */
#include "cards/Kartova_Shade.h"

#include "platform/Kit.h"

int Kartova_Shade::Draw() {
  if (!visible) return -1;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawBox(static_cast<int>(pos.x), static_cast<int>(pos.y), static_cast<int>(pos.x + size.x),
          static_cast<int>(pos.y + size.y), colour, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return 0;
}
