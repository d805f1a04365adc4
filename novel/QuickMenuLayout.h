// Where the story's quick menu stands: four small buttons along the bottom edge of the message
// window, right-aligned inside its frame. The media generator draws the buttons' picture from
// the same numbers, so the picture and the hot rectangles never drift.
#pragma once

namespace quickmenu {

// The buttons, left to right.
enum Button : int { kHistory, kSkip, kAuto, kSettings, kButtonCount };

constexpr int kButtonWidth = 58;
constexpr int kButtonHeight = 22;
constexpr int kGap = 4;
// The strip's width, and its distance from the window's right and bottom edges.
constexpr int kStripWidth = kButtonCount * kButtonWidth + (kButtonCount - 1) * kGap;
constexpr int kRightInset = 16;
constexpr int kBottomInset = 8;

// Button b's left edge within the strip.
constexpr int ButtonX(const int b) { return b * (kButtonWidth + kGap); }

}  // namespace quickmenu
