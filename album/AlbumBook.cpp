#include "album/AlbumBook.h"

#include "album/AlbumPages.h"
#include "system/SystemContext.h"

Album_Screen* AlbumBook::Gallery(const int n) {
  auto& page = galleryPages[n];
  if (page == nullptr) page = BuildGalleryPage(n);
  return page.get();
}

Album_Screen* AlbumBook::Replay(const int n) {
  auto& page = replayPages[n];
  if (page == nullptr) page = BuildReplayPage(n);
  return page.get();
}

void AlbumBook::Open() {
  SystemContext::Instance().sounds.LoadBGM("Corvanne");  // the replays play it
  current = Gallery(1);
}

int AlbumBook::Update() {
  const int r = current->Update();
  const bool replay = current->IsReplay() == 1;
  const int last = replay ? kReplayPages : kGalleryPages;
  switch (r) {
    case kAlbumNothing:
      hoverSoundPlayed = false;
      return 0;
    case kAlbumMode:
      current = replay ? Gallery(1) : Replay(1);
      break;
    case kAlbumPrevious:
    case kAlbumNext: {
      int p = current->Page() + (r == kAlbumNext ? 1 : -1);
      if (p < 1) p = last;
      if (p > last) p = 1;
      current = replay ? Replay(p) : Gallery(p);
      break;
    }
    case kAlbumBusy:
      if (!hoverSoundPlayed) {
        sound.PlaySE("select", 0);
        hoverSoundPlayed = true;
      }
      return 0;
    default:
      return 1;
  }
  hoverSoundPlayed = false;  // after a page change the sound may play again on the next frame
  return 0;
}
