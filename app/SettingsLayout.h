// Where the settings screen's controls stand, in back-buffer pixels. The media generator draws
// the screen's picture from the same numbers, so the picture and the hot rectangles never drift.
#pragma once

namespace settingslayout {

struct Rect {
  int x, y, w, h;
  // Inside, left and top edges included, right and bottom excluded.
  constexpr bool Contains(const int px, const int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The rows, top to bottom; the first two are volume sliders, the others rows of options.
enum Row : int {
  kMusic,
  kEffects,
  kTextSpeed,
  kAutoAdvance,
  kAutoDelay,
  kSkipReadOnly,
  kRivalSpeed,
  kFullScreen,
  kBackgroundMute,
  kRivalLines,
  kRowCount
};
constexpr int kOptionCounts[] = {0, 0, 4, 2, 3, 2, 3, 2, 2, 3};
static_assert(sizeof kOptionCounts / sizeof kOptionCounts[0] == kRowCount, "one option count for each row");

constexpr Rect kPanel{80, 30, 640, 540};
constexpr int kRowTop = 106;
// Ten rows end above the close button.
constexpr int kRowHeight = 38;
constexpr int kLabelX = 108;
constexpr int kControlX = 320;

constexpr int RowY(const int row) { return kRowTop + row * kRowHeight; }
// A volume row's track; the number stands right of it and the mute switch after that.
constexpr Rect Track(const int row) { return {kControlX + 8, RowY(row) + 14, 220, 14}; }
constexpr Rect VolumeNumber(const int row) { return {kControlX + 240, RowY(row) + 4, 56, 34}; }
constexpr Rect Mute(const int row) { return {kControlX + 304, RowY(row) + 3, 76, 36}; }
// Option i of an option row.
constexpr Rect Option(const int row, const int i) { return {kControlX + i * 96, RowY(row) + 3, 88, 36}; }
constexpr Rect kClose{320, 490, 160, 44};
static_assert(kRowTop + kRowCount * kRowHeight <= kClose.y, "the rows end above the close button");

// The title's small button that opens the screen, clear of the five entries (x from 550,
// y from 290).
constexpr Rect kTitleButton{680, 20, 100, 38};

}  // namespace settingslayout
