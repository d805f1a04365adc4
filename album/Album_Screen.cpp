#include "album/Album_Screen.h"

#include "album/AlbumCache.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/InputEdges.h"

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

constexpr int kOwnerSize = 16, kPageLabelSize = 20, kBackSize = 16, kHintSize = 13;
constexpr float kPageLabelCentre = 640;

// The left edge of text centred on x at whole pixels.
int CentredLeft(const float x, const std::string& text, const int font) {
  return static_cast<int>(x) - GetDrawStringWidthToHandle(text.c_str(), static_cast<int>(text.size()), font, FALSE) / 2;
}

}  // namespace

Album_Screen::Album_Screen(const int page, const bool replay) : page(page), replay(replay) {
  back.UseFont(AlbumFont(kBackSize));
  hint.UseFont(AlbumFont(kHintSize));
}

int Album_Screen::Buttons() const {
  // Every slot and button is offered first: the page's return below may come before the slots
  // are looked at.
  for (const auto& e : entries) OfferFocus(e->pos.x, e->pos.y, e->size.x, e->size.y);
  for (const Button& b : kButtons) OfferFocus(b.x + 1, b.y + 1, b.w - 1, b.h - 1);
  if (back.Update()) return kAlbumLeave;
  // Page Up and Down, or a pad's shoulders, turn the pages.
  if (IsKeyPressed(KEY_INPUT_PGUP) || IsKeyPressed(KEY_INPUT_PAD_LB)) return kAlbumPrevious;
  if (IsKeyPressed(KEY_INPUT_PGDN) || IsKeyPressed(KEY_INPUT_PAD_RB)) return kAlbumNext;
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

void Album_Screen::AddLocked(const Vec2 pos, std::string owner) {
  const int x = CentredLeft(pos.x + kSlotWidth / 2.0f, owner, AlbumFont(kOwnerSize));
  locked.push_back({pos, std::move(owner), x});
}

void Album_Screen::AddTitle(const Vec2 pos, std::string owner) {
  const int x = CentredLeft(pos.x + kSlotWidth / 2.0f, owner, AlbumFont(kOwnerSize));
  titles.push_back({pos, std::move(owner), x});
}

void Album_Screen::SetPageLabel(std::string label) {
  pageLabelX = CentredLeft(kPageLabelCentre, label, AlbumFont(kPageLabelSize));
  pageLabel = std::move(label);
}

void Album_Screen::DrawPage() const {
  DrawGraph(0, 0, background, FALSE);
  for (const auto& e : entries) DrawGraph(static_cast<int>(e->pos.x), static_cast<int>(e->pos.y), e->shownImage, FALSE);
  // A locked slot says whose scene a win will bring; the page says where it stands in the book.
  const int small = AlbumFont(kOwnerSize);
  for (const LockedSlot& slot : locked)
    DrawFormatStringToHandle(slot.ownerX, static_cast<int>(slot.pos.y + 112), GetColor(226, 214, 190), small, "%s",
                             slot.owner.c_str());
  // An unlocked slot says the same, where a locked one does, on a plate over the picture.
  for (const LockedSlot& slot : titles) {
    const int x = static_cast<int>(slot.pos.x), y = static_cast<int>(slot.pos.y);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 170);
    DrawBox(x, y + 106, x + kSlotWidth, y + 134, GetColor(16, 10, 14), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawFormatStringToHandle(slot.ownerX, y + 112, GetColor(246, 238, 218), small, "%s", slot.owner.c_str());
  }
  // A reward won since the last visit: a gold tag on the thumbnail's corner.
  for (const auto& e : entries) {
    if (!e->isNew) continue;
    const int x = static_cast<int>(e->pos.x) + 6, y = static_cast<int>(e->pos.y) + 6;
    DrawBox(x, y, x + 52, y + 24, GetColor(214, 164, 52), TRUE);
    DrawBox(x, y, x + 52, y + 24, GetColor(255, 236, 170), FALSE);
    DrawFormatStringToHandle(x + 8, y + 3, GetColor(60, 30, 8), AlbumFont(18), "NEW");
  }
  DrawFormatStringToHandle(pageLabelX, 394, GetColor(246, 238, 218), AlbumFont(kPageLabelSize), "%s", pageLabel.c_str());
  hint.Draw();
  back.Draw();
}
