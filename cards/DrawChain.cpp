#include "cards/DrawChain.h"

#include <algorithm>

DrawChain::DrawChain() : drawer(std::make_unique<Kartova_ObjDraw_Base>()) {}

namespace {

// The decorated draw, kept out of line so that the plain draw stays a test and a call.
[[gnu::noinline]] void DrawDecorated(DrawChain& chain, Vec2 p, int h) {
  for (const auto& d : chain.decorations) d->Before(p, h);
  chain.drawer->Draw(p, h);
  // A decoration that asks to go is dropped here; none of the game's fades ever asks.
  chain.decorations.erase(
      std::remove_if(chain.decorations.begin(), chain.decorations.end(), [](const auto& d) { return d->After(); }),
      chain.decorations.end());
}

}  // namespace

int DrawChain::Draw(const Vec2 position, const int handle) {
  // Most objects have no decoration: the whole table is drawn every frame, so they skip the
  // passes over the list.
  if (decorations.empty()) drawer->Draw(position, handle);
  else DrawDecorated(*this, position, handle);
  return 0;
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
