#include "album/Album_Screen.h"

#include "platform/Kit.h"
#include "system/Input.h"

namespace {

// The buttons drawn on every page's background, tested in this order.
struct Button {
  float x, y, w, h;
  int result;
};
constexpr Button kButtons[] = {
    {545, 35, 185, 50, kAlbumMode}, {612, 475, 40, 40, kAlbumPrevious}, {675, 475, 40, 40, kAlbumNext}};

}  // namespace

int Album_Screen::Buttons() {
  const auto [x, y] = MousePosition();
  for (const Button& b : kButtons)
    if (b.x < x && x < b.x + b.w && b.y < y && y < b.y + b.h) return IsConfirm() ? b.result : kAlbumBusy;
  return kAlbumNothing;
}

AlbumEntry* Album_Screen::HoverThumbnails() {
  const auto [x, y] = MousePosition();
  AlbumEntry* hit = nullptr;
  for (const auto& e : entries) {
    if (e->Contains({x, y})) {
      e->shownImage = e->hoverImage;
      hit = e.get();
    } else {
      e->shownImage = e->normalImage;
    }
  }
  return hit;
}

void Album_Screen::DrawPage() const {
  DrawGraph(0, 0, background, FALSE);
  for (const auto& e : entries) DrawGraph(static_cast<int>(e->pos.x), static_cast<int>(e->pos.y), e->shownImage, FALSE);
}
