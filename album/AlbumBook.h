#pragma once

#include <map>
#include <memory>
#include <string>

#include "album/AlbumSeen.h"
#include "album/Album_CG_Screen.h"
#include "album/Album_Memory_Screen.h"
#include "sound/SoundPlayer.h"

// The album's state: the pages built so far, kept with their state, and the page on screen.
class AlbumBook {
 public:
  // Loads the album music ahead and shows the gallery page of the newest reward not shown yet
  // (page 1 when there is none).
  void Open();
  // Runs the page on screen; 1 when the album is left, else 0.
  int Update();
  // The page on screen.
  Album_Screen* Current() const { return current; }

  std::map<int, std::unique_ptr<Album_CG_Screen>> galleryPages;
  std::map<int, std::unique_ptr<Album_Memory_Screen>> replayPages;
  Album_Screen* current = nullptr;  // one of the pages above
  bool hoverSoundPlayed = true;
  SoundPlayer sound;
  AlbumSeen seen;         // a page shown marks its rewards seen, kept for the next visit
  AlbumSeen seenAtOpen;   // as read at Open: the NEW tags of every page of this visit
  std::string seenPath;

 private:
  // Page n of a mode, from its map or built and kept now.
  Album_Screen* Gallery(int n);
  Album_Screen* Replay(int n);
  // Makes page the one on screen; its rewards count as seen from now on (kept on disk).
  void Show(Album_Screen* page);
};
