#pragma once

#include "album/Album_Screen.h"

// A gallery page: confirming a thumbnail shows its full-screen pictures one after another.
class Album_CG_Screen : public Album_Screen {
 public:
  explicit Album_CG_Screen(int page) : Album_Screen(page, false) {}
  int Update() override;
  void Draw() override;

  bool viewing = false;
  const AlbumEntry* viewEntry = nullptr;  // not owned
  int viewIndex = 0;
  int viewPicture = 0;

 private:
  void StopViewing();
};
