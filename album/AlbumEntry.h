#pragma once

#include <string>

#include "cards/Vec2.h"

// One thumbnail of an album page.
struct AlbumEntry {
  Vec2 pos;
  Vec2 size{200, 150};
  int normalImage = 0;  // as normally shown
  int hoverImage = 0;   // while the cursor is over it
  int shownImage = 0;   // drawn this frame
  std::string text;     // gallery: the base path of its pictures; replay: the label to replay
  int imageCount = 0;   // gallery only
  int flag = -1;        // the save flag that unlocked it; -1 for an entry always shown
  bool isNew = false;   // unlocked since the album last showed it: marked NEW

  // Inside the thumbnail, edges included.
  bool Contains(Vec2 p) const {
    return pos.x <= p.x && p.x <= pos.x + size.x && pos.y <= p.y && p.y <= pos.y + size.y;
  }
};
