#pragma once

#include <memory>
#include <string>
#include <vector>

#include "album/AlbumEntry.h"
#include "app/PushedFrame.h"
#include "system/BackButton.h"
#include "system/HintLine.h"

// What a page's Update tells the album.
enum AlbumResult : int {
  kAlbumNothing = 0,   // nothing under the cursor
  kAlbumMode = 1,      // the mode switch was confirmed
  kAlbumPrevious = 2,  // the previous page button
  kAlbumNext = 3,      // the next page button
  kAlbumLeave = 4,     // back to the title
  kAlbumBusy = 5,      // the cursor is over something, or the page is viewing or replaying
};

// A page of the album: its background with the three buttons drawn on it, and thumbnails.
class Album_Screen {
 public:
  Album_Screen(int page, bool replay);
  virtual ~Album_Screen() = default;
  // One frame of input; an AlbumResult.
  virtual int Update() = 0;
  virtual void Draw() = 0;
  // A frame the page asks to have pushed over the album (a replay's history page); else nullptr.
  virtual std::unique_ptr<PushedFrame> TakeFrameToPush() { return nullptr; }
  int Page() const { return page; }
  int IsReplay() const { return replay ? 1 : 0; }

  int background = 0;
  std::vector<std::unique_ptr<AlbumEntry>> entries;
  // A slot whose reward is not won yet: where it is and whose scene it will be (Shift-JIS).
  struct LockedSlot {
    Vec2 pos;
    std::string owner;
    int ownerX = 0;  // the owner's left edge, centred under the slot
  };
  std::vector<LockedSlot> locked;
  // The same words under an unlocked thumbnail: whose scene it is.
  std::vector<LockedSlot> titles;
  // Adds a locked slot; its text is measured here, once, rather than at every draw.
  void AddLocked(Vec2 pos, std::string owner);
  // Adds the title under an unlocked thumbnail at pos, measured once.
  void AddTitle(Vec2 pos, std::string owner);
  // Sets where the page stands in the book ("2 / 6"), measured once like the slots.
  void SetPageLabel(std::string label);

 protected:
  // The button under the cursor (hit strictly inside): its result if confirmed this frame,
  // kAlbumBusy if only pointed at, kAlbumNothing when none is under the cursor.
  int Buttons() const;
  // Marks the thumbnail under the cursor; the entry under it, or nullptr.
  AlbumEntry* HoverThumbnails();
  // The background, then every thumbnail at whole pixels, transparency off.
  void DrawPage() const;

 private:
  int page;
  bool replay;
  // Beside the hint at the foot of the page, for those without a right button.
  BackButton back{280, 552};
  // At the page's foot, left of the button: how to go back to the title.
  HintLine hint{Hint::kAlbumLeave, {60, 560, 300, 24}, HintLine::Align::Left, {186, 174, 149}};
  std::string pageLabel;
  int pageLabelX = 0;
};
