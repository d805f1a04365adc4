#include "album/AlbumBook.h"

#include "album/AlbumPages.h"
#include "save/SaveData.h"
#include "system/SystemContext.h"

Album_Screen* AlbumBook::Gallery(const int n) {
  auto& page = galleryPages[n];
  if (page == nullptr) page = BuildGalleryPage(n, seenAtOpen);
  return page.get();
}

Album_Screen* AlbumBook::Replay(const int n) {
  auto& page = replayPages[n];
  if (page == nullptr) page = BuildReplayPage(n, seenAtOpen);
  return page.get();
}

void AlbumBook::Open() {
  SystemContext::Instance().sounds.LoadBGM("Corvanne");  // the replays play it
  if (seenPath.empty()) seenPath = AlbumSeen::DefaultPath();
  seen.Load(seenPath);
  seenAtOpen = seen;
  Show(Gallery(PageOfFlag(AlbumSeen::NewestUnseen(seen, SaveData::Flags()))));
}

void AlbumBook::Show(Album_Screen* const page) {
  current = page;
  // The page keeps its NEW tags for this visit; the next visit knows them seen.
  bool changed = false;
  for (const auto& e : page->entries)
    if (e->isNew) changed = seen.MarkSeen(e->flag) || changed;
  if (changed) seen.Save(seenPath);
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
      // The other mode's page of the same rewards where it has one: from the pictures just won
      // one click replays their scene.
      Show(replay ? Gallery(current->Page()) : Replay(current->Page() <= kReplayPages ? current->Page() : 1));
      break;
    case kAlbumPrevious:
    case kAlbumNext: {
      int p = current->Page() + (r == kAlbumNext ? 1 : -1);
      if (p < 1) p = last;
      if (p > last) p = 1;
      Show(replay ? Replay(p) : Gallery(p));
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
