#include "cards/DrawChain.h"

#include <algorithm>

DrawChain::DrawChain() : drawer(std::make_unique<Kartova_ObjDraw_Base>()) {}

int DrawChain::Draw(const Vec2 position, const int handle) {
  Vec2 p = position;
  int h = handle;
  for (const auto& d : decorations) d->Before(p, h);
  drawer->Draw(p, h);
  // A decoration that asks to go is dropped here; none of the game's fades ever asks.
  decorations.erase(std::remove_if(decorations.begin(), decorations.end(), [](const auto& d) { return d->After(); }),
                    decorations.end());
  return 0;
}

void DrawChain::ResetDrawer() {
  decorations.clear();
  drawer = std::make_unique<Kartova_ObjDraw_Base>();
}

void DrawChain::SetDrawer(std::unique_ptr<Kartova_ObjDraw_Base> newDrawer) {
  if (newDrawer != nullptr) drawer = std::move(newDrawer);
}

Kartova_ObjDraw_Deco* DrawChain::AddDecoration(std::unique_ptr<Kartova_ObjDraw_Deco> decoration) {
  decorations.push_back(std::move(decoration));
  return decorations.back().get();
}

void DrawChain::RemoveDecoration(const Kartova_ObjDraw_Deco* decoration) {
  if (decoration == nullptr) return;
  decorations.erase(std::remove_if(decorations.begin(), decorations.end(),
                                   [decoration](const auto& d) { return d.get() == decoration; }),
                    decorations.end());
}
