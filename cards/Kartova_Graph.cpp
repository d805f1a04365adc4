#include "cards/Kartova_Graph.h"

#include "platform/Kit.h"

int Kartova_Graph::Draw() { return DrawAt(pos, handle); }

int Kartova_Graph::DrawAt(const Vec2 position, const int drawHandle) {
  if (drawHandle == 0) return -1;
  if (visible) chain.Draw(position, drawHandle);
  return 0;
}

bool Kartova_Graph::Contains(const Vec2 p) const {
  // Written as comparisons that are false for NaN, so a NaN coordinate never hits.
  return pos.x - hitLow.x <= p.x && p.x <= pos.x + size.x + hitHigh.x && pos.y - hitLow.y <= p.y &&
         p.y <= pos.y + size.y + hitHigh.y;
}

void Kartova_Graph::Show(const int h) {
  handle = h;
  int w = 0, ht = 0;
  // A missing picture leaves the size as the kit reports it: unchanged.
  if (GetGraphSize(h, &w, &ht) == 0) size = {static_cast<float>(w), static_cast<float>(ht)};
}
