/*
 * Switches a gallery page between its thumbnails and a full-screen picture. While viewing, Update
 * returns before the page's own cancel and buttons, so cancel closes the picture, not the album.
 */
#include "album/Album_CG_Screen.h"

#include "album/AlbumCache.h"
#include "platform/Kit.h"
#include "system/Input.h"

void Album_CG_Screen::StopViewing() {
  viewing = false;
  viewEntry = nullptr;
  viewIndex = 0;
  viewPicture = 0;
}

int Album_CG_Screen::Update() {
  if (viewing) {
    if (IsConfirm()) {
      ++viewIndex;
      // With imageCount 5, indexes 0 to 4 are shown and the fifth confirm after opening closes the
      // view.
      if (viewIndex < viewEntry->imageCount) viewPicture = AlbumCache().GetImageN(viewEntry->text, viewIndex);
      else StopViewing();
    }
    if (IsCancel()) StopViewing();
    return kAlbumBusy;
  }
  if (IsCancel()) return kAlbumLeave;
  if (const int button = Buttons(); button != kAlbumNothing) return button;
  AlbumEntry* const hit = HoverThumbnails();
  if (hit != nullptr && IsConfirm()) {
    viewing = true;
    viewEntry = hit;
    viewIndex = 0;
    viewPicture = AlbumCache().GetImageN(hit->text, 0);
  }
  return hit != nullptr ? kAlbumBusy : kAlbumNothing;
}

void Album_CG_Screen::Draw() {
  if (viewing) {
    DrawGraph(0, 0, viewPicture, FALSE);
    return;
  }
  DrawPage();
}
