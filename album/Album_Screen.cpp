#include "album/Album_Screen.h"

#include "album/AlbumCache.h"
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
constexpr int kSlotWidth = 200;

int AlbumFont(const int size) { return AlbumCache().GetFont({"ＭＳ ゴシック", size, -1, DX_FONTTYPE_ANTIALIASING}); }

// Text centred on x at whole pixels.
void DrawCentred(const float x, const float y, const std::string& text, const int font, const unsigned int colour) {
  const int w = GetDrawStringWidthToHandle(text.c_str(), static_cast<int>(text.size()), font, FALSE);
  DrawFormatStringToHandle(static_cast<int>(x) - w / 2, static_cast<int>(y), colour, font, "%s", text.c_str());
}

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
  // A locked slot says whose scene a win will bring; the page says where it stands in the book.
  const int small = AlbumFont(16);
  for (const LockedSlot& slot : locked)
    DrawCentred(slot.pos.x + kSlotWidth / 2.0f, slot.pos.y + 112, slot.owner, small, GetColor(226, 214, 190));
  DrawCentred(640, 394, pageLabel, AlbumFont(20), GetColor(246, 238, 218));
}
