// Message windows: layout, waits, window selection and drawing.
#include <gtest/gtest.h>

#include <string>

#include "novel/NovelFixture.h"
#include "platform/Kit.h"

namespace noveltest {
namespace {

// Each test feeds a small script to the engine through the fixture, steps whole frames, then
// checks the engine's windows, its flags or the draws of the last frame.
class MessageWindows : public NovelTest {
 protected:
  // Appends whole strings because one full-width character takes several bytes, which the fill
  // constructor of std::string can't repeat.
  static std::string Repeat(const std::string& character, const int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += character;
    return s;
  }
  // The reference lives only as long as the current engine. Begin replaces the engine, so fetch
  // the window again after each case.
  MessageWindow& Window(const int id) { return *Engine().windows.at(id); }
};

TEST_F(MessageWindows, LayOutThirtyPixelCharactersAndWrapTheTwentySixth) {
  Start(CrLf({Repeat("あ", 26), "[s]"}));
  Frames(2);  // queued, then laid out
  MessageWindow& w = Window(0);
  // The line and glyph counts are asserted before the indexing below, so a wrong layout fails the
  // test instead of reading past the end.
  ASSERT_EQ(w.lines.size(), 2u);
  ASSERT_EQ(w.lines[0]->glyphs.size(), 25u);
  ASSERT_EQ(w.lines[0]->glyphs[0]->width, 30) << "the installed gothic face should measure full-width characters 30 wide";
  EXPECT_EQ(w.lines[0]->used, 750);
  // The 25th glyph starts at 20 + 720 = 740 and ends at 770. The 26th therefore begins the second
  // line, back at x 20 and 33 lower (412 to 445).
  EXPECT_EQ(w.lines[0]->glyphs[24]->x, 20 + 24 * 30);
  ASSERT_EQ(w.lines[1]->glyphs.size(), 1u);
  EXPECT_EQ(w.lines[1]->glyphs[0]->x, 20);
  const auto text = TextDraws();
  ASSERT_EQ(text.size(), 26u);
  EXPECT_EQ(text[0].x, 20);
  EXPECT_EQ(text[0].y, 412);
  EXPECT_EQ(text[25].x, 20);
  EXPECT_EQ(text[25].y, 445);
}

TEST_F(MessageWindows, OverflowClearsWithoutWaiting) {
  // 25 * 5 + 2 = 127 characters fill five lines and leave two over. Those two must stand alone on
  // a fresh first line at y 412.
  Start(CrLf({Repeat("あ", 25 * 5 + 2), "[flag target=next val=1]", "[s]"}));
  Frames(2);
  MessageWindow& w = Window(0);
  ASSERT_EQ(w.lines.size(), 1u);
  EXPECT_EQ(w.lines[0]->glyphs.size(), 2u);
  EXPECT_EQ(w.lines[0]->top, 412);
  // One more frame with no click reaches the flag, which shows that the overflow didn't stop the
  // script.
  Frame();
  EXPECT_EQ(Flag("next"), 1);
}

TEST_F(MessageWindows, BreakLinesAtRAndLf) {
  // A line step is the 30 high text plus a gap of 3, so 412 becomes 445. An empty line adds only
  // the gap, giving 412 + 33 + 3 = 448.
  struct Case {
    const char* script;
    float lastY;
  } const cases[] = {
      {"あ[r]い", 445},
      {"あ\nい", 445},     // an LF in text breaks like "r" and is not drawn
      {"あ[r][r]い", 448},  // the empty line between is 0 high: one line gap lower only
      {"[r]い", 412},
  };
  std::vector<std::string> scripts;
  for (const Case& c : cases) scripts.push_back(CrLf({c.script, "[s]"}));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    Frames(5);
    const auto text = TextDraws();
    ASSERT_FALSE(text.empty()) << cases[i].script;
    EXPECT_EQ(text.back().y, cases[i].lastY) << cases[i].script;
    EXPECT_EQ(text.back().text, "い") << cases[i].script;
  }
}

TEST_F(MessageWindows, WaitEndsOnClickOrCtrlAndTheScriptGoesOnTheFrameAfter) {
  StartGame({{"t.txt", CrLf({"[l]", "[flag target=next val=1]", "[s]"})}});
  // Begin makes a new engine for each pass, so the flag set in the first pass is absent again (-1)
  // in the second.
  for (const bool byClick : {true, false}) {
    Begin("t.txt");
    Frames(4);  // "l" runs on the first; nothing releases it
    EXPECT_EQ(Flag("next"), -1);
    if (byClick) {
      Click(400, 300);  // the release is seen on the second of its two frames
    } else {
      // Ctrl is held for a single frame, which is enough to end the wait. The flag tag then runs
      // in the next frame, not in this one.
      testdriver::SetKey(testsupport::kRightCtrl, true);
      Frame();
      testdriver::SetKey(testsupport::kRightCtrl, false);
    }
    EXPECT_EQ(Flag("next"), -1) << byClick;
    Frame();
    EXPECT_EQ(Flag("next"), 1) << byClick;
  }
}

TEST_F(MessageWindows, MessageAndCurrentSelectAndShowWindows) {
  // In the fourth row window 0 is hidden first, and the message tag naming the absent window 5
  // leaves 0 current and visible again. In the last row the current tag takes the selection back
  // to 0 while hiding it, and window 1 stays shown.
  struct Case {
    const char* script;
    int current;
    bool visible0, visible1;
    size_t lines1;  // lines of text in window 1
  } const cases[] = {
      {"[message layer=1]い", 1, true, true, 1},
      {"[message layer=1 view=false]い", 1, true, false, 1},  // laid out in a hidden window
      {"[current layer=5 view=false]", 0, true, false, 0},    // no window 5: nothing
      {"[message layer=0 view=false][message layer=5]", 0, true, false, 0},
      {"[message layer=1][current layer=0 view=false]", 0, false, true, 0},
  };
  std::vector<std::string> scripts;
  for (const Case& c : cases) scripts.push_back(CrLf({c.script, "[s]"}));
  StartCases(scripts);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    BeginCase(i);
    Frames(3);
    EXPECT_EQ(Engine().currentWindow, c.current) << c.script;
    EXPECT_EQ(Window(0).visible, c.visible0) << c.script;
    EXPECT_EQ(Window(1).visible, c.visible1) << c.script;
    EXPECT_EQ(Window(1).lines.size(), c.lines1) << c.script;
  }
}

TEST_F(MessageWindows, DrawPanelThenFrameThenText) {
  Start(CrLf({"あ", "[s]"}));
  Frames(2);
  const auto& draws = testdriver::Draws();
  // The three are the panel, its frame and the single character.
  ASSERT_EQ(draws.size(), 3u);  // window 1 is hidden
  EXPECT_EQ(draws[0].handle, Window(0).backHandle);
  // The panel lets the picture behind show through; its frame is solid.
  EXPECT_EQ(draws[0].blendMode, DX_BLENDMODE_ALPHA);
  // Both bounds are strict: at 0 the panel would not be seen, and at 255 it would hide the picture
  // behind it.
  EXPECT_GT(draws[0].blendParam, 0);
  EXPECT_LT(draws[0].blendParam, 255);
  EXPECT_EQ(draws[1].handle, Window(0).frameHandle);
  EXPECT_EQ(draws[1].blendMode, DX_BLENDMODE_NOBLEND);
  // Panel and frame share one corner and must move together. The text starts 10 to the right of it
  // and 12 below.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(draws[i].x, 10);
    EXPECT_EQ(draws[i].y, 400);
    EXPECT_TRUE(draws[i].trans);
  }
  EXPECT_EQ(draws[2].kind, testdriver::DrawRecord::Kind::Text);
  EXPECT_EQ(draws[2].colour, GetColor(255, 255, 255));
}

}  // namespace
}  // namespace noveltest
