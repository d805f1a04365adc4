// The virtual pad's file: each line a button going down or up, or an axis moving, in SDL's names;
// anything else is passed over. (The pad's presses reaching the game are walked by the real run,
// on the real backend.)
#include <gtest/gtest.h>

#include "platform/KitVirtualPad.h"

namespace {

using kit::PadLine;

// SDL's numbering, which its ABI keeps.
constexpr int kButtonA = 0, kButtonStart = 6, kDpadLeft = 13;
constexpr int kAxisLeftX = 0, kAxisRightTrigger = 5;

TEST(VirtualPad, ReadsButtonAndAxisLinesAndPassesOverTheRest) {
  struct Case {
    const char* line;
    PadLine::Kind kind;
    int index;
    int value;
  };
  const Case cases[] = {
      {"a down", PadLine::Kind::kButton, kButtonA, 1},
      {"  start   up\r", PadLine::Kind::kButton, kButtonStart, 0},
      {"dpleft down", PadLine::Kind::kButton, kDpadLeft, 1},
      {"leftx -32768", PadLine::Kind::kAxis, kAxisLeftX, -32768},
      {"righttrigger 32767", PadLine::Kind::kAxis, kAxisRightTrigger, 32767},
      {"", PadLine::Kind::kNone, -1, 0},
      {"a", PadLine::Kind::kNone, -1, 0},
      {"a pressed", PadLine::Kind::kNone, -1, 0},
      {"a down now", PadLine::Kind::kNone, -1, 0},
      {"z down", PadLine::Kind::kNone, -1, 0},
      {"leftx 40000", PadLine::Kind::kNone, -1, 0},
      {"leftx 12x", PadLine::Kind::kNone, -1, 0},
      {"leftx down", PadLine::Kind::kNone, -1, 0},
  };
  for (const Case& c : cases) {
    const PadLine got = kit::ReadPadLine(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    if (c.kind == PadLine::Kind::kNone) continue;
    EXPECT_EQ(got.index, c.index) << c.line;
    EXPECT_EQ(got.value, c.value) << c.line;
  }
}

}  // namespace
