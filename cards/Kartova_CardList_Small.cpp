/*
 * Draws one shared picture count times in a row, going through the base's DrawAt so that
 * visibility and the draw chain apply to each mark.
 */
#include "cards/Kartova_CardList_Small.h"

#include "system/SystemContext.h"

Kartova_CardList_Small::Kartova_CardList_Small() { handle = SystemContext::Instance().graphics.Get("cg_cm", -1); }

int Kartova_CardList_Small::Draw() {
  const float x0 = static_cast<float>(static_cast<int>(pos.x));
  const float y0 = static_cast<float>(static_cast<int>(pos.y));
  for (int i = 0; i < count; ++i) DrawAt({static_cast<float>(i * step) + x0, y0}, handle);
  return 0;
}
