#include "album/Album_Memory_Screen.h"

#include "system/Input.h"

Album_Memory_Screen::Album_Memory_Screen(const int page, std::string path)
    : Album_Screen(page, true), scriptPath(std::move(path)) {
  engine.SetupWindows(0);
}

int Album_Memory_Screen::Update() {
  if (replaying) {
    if (engine.ended) replaying = false;  // the page's list comes back
    else engine.Update();
    return kAlbumBusy;
  }
  if (chosen) {
    if (engine.Jump(label, scriptPath) == JumpResult::Done) {
      engine.ended = false;
      replaying = true;
      chosen = false;
      engine.Update();
      return kAlbumNothing;
    }
    // A script that never loads would hold the page here for good: cancel goes back to the list.
    if (IsCancel()) chosen = false;
    return kAlbumNothing;
  }
  if (IsCancel()) return kAlbumLeave;
  if (const int button = Buttons(); button != kAlbumNothing) return button;
  AlbumEntry* const hit = HoverThumbnails();
  if (hit != nullptr && IsConfirm()) {
    hit->shownImage = hit->normalImage;
    chosen = true;
    label = hit->text;
    return kAlbumNothing;
  }
  return hit != nullptr ? kAlbumBusy : kAlbumNothing;
}

void Album_Memory_Screen::Draw() {
  if (replaying) {
    engine.Draw();
    return;
  }
  DrawPage();
}
