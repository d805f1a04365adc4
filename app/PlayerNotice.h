// The strip along the bottom of the screen that tells the player, over whatever scene runs,
// what they would otherwise miss: that settings, a match record or read marks will not be kept
// (the kit's queue of player notices). Each notice shows once, for a few seconds, in turn.
#pragma once

#include <cstddef>

// A strip's height: one line of the notices' 16-pixel font, slim enough to pass under the
// buttons along the screen's edges.
inline constexpr int kNoticeStripHeight = 20;

// Draws a notice strip across the screen from top (kNoticeStripHeight high): lead then text, in
// the notices' font. Formats in place, so a strip shown every frame builds no string.
void DrawNoticeStrip(int top, const char* lead, const char* text);

class PlayerNotice {
 public:
  static constexpr int kShowMs = 6000;

  // Draws the notice showing at nowMs (the frame clock), taking the next one queued when the
  // last has had its time; nothing when none is left.
  void Draw(int nowMs);
  // Whether a notice is on screen after the last Draw.
  bool Showing() const { return showing; }

 private:
  size_t next = 0;  // the first notice of the queue not yet shown
  int shownSinceMs = 0;
  bool showing = false;
};
