// Choices, the right-click action and hidden windows.
#include <gtest/gtest.h>

#include <cmath>

#include "novel/NovelFixture.h"
#include "system/Input.h"

namespace noveltest {
namespace {

class NovelLinks : public NovelTest {
 protected:
  // Two choices, one per line: "いろは" at x 20..110 on the line 412..442, "にほへ" below it
  // on 445..475.
  static std::string TwoChoices() {
    return CrLf({"[link target=one]いろは[endlink][r]", "[link target=two]にほへ[endlink]", "[s]", "*one",
                 "[flag target=chose val=1]", "[s]", "*two", "[flag target=chose val=2]", "[s]"});
  }
  // Moves the pointer and runs a frame; whether a highlight was drawn.
  bool Highlighted(const int x, const int y) {
    Point(x, y);
    Frame();
    return !BoxDraws().empty();
  }
};

TEST_F(NovelLinks, HoverHighlightsOnlyTheChoiceAndSoundsOnceOnArrival) {
  Start(TwoChoices());
  Frames(6);
  testdriver::ClearSounds();
  ASSERT_TRUE(Highlighted(35, 430));
  const auto boxes = BoxDraws();
  ASSERT_EQ(boxes.size(), 3u);  // the line's bar: a wash and its two-pixel edge
  EXPECT_EQ(boxes[0].x, 20);
  EXPECT_EQ(boxes[0].y, 411);
  EXPECT_GT(boxes[0].x2, 110);  // past the text, the width of the line
  EXPECT_EQ(boxes[0].y2, 443);
  EXPECT_TRUE(boxes[0].fill);
  EXPECT_FALSE(boxes[1].fill);
  EXPECT_EQ(boxes[0].blendParam, 40 + 87 / 4);  // where the pulse starts
  const int hoverStart = NowMs();
  Frames(49);
  const int t = NowMs() - hoverStart;
  EXPECT_EQ(BoxDraws().at(0).blendParam,
            40 + static_cast<int>((std::sin(t * 0.0012566 * 1.5 - 3.1415 / 6) + 1) * 75 + 50) / 4);
  EXPECT_TRUE(Highlighted(95, 430));   // along the same choice
  EXPECT_TRUE(Highlighted(boxes[0].x2 - 5, 430));  // on its bar, right of its text
  EXPECT_TRUE(Highlighted(35, 460));   // straight onto the other one
  EXPECT_EQ(BoxDraws().size(), 3u);
  EXPECT_EQ(BoxDraws()[0].y, 444);
  Frame();
  EXPECT_EQ(EffectPlays("select"), 1);
  EXPECT_FALSE(Highlighted(400, 100));  // off every choice, then back
  EXPECT_TRUE(Highlighted(35, 430));
  Frame();
  EXPECT_EQ(EffectPlays("select"), 2);
}

TEST_F(NovelLinks, ClickJumpsAndRemovesEveryChoice) {
  Start(TwoChoices());
  Frames(6);
  Click(65, 430);
  EXPECT_EQ(Flag("chose"), -1);  // the script goes on on the frame after
  Frame();
  EXPECT_EQ(Flag("chose"), 1);
  EXPECT_FALSE(Highlighted(35, 460));
  Click(35, 460);
  Frames(2);
  EXPECT_EQ(Flag("chose"), 1);
}

TEST_F(NovelLinks, BarsLeaveOutTheirLeftAndTopEdges) {
  Start(TwoChoices());
  Frames(6);
  ASSERT_TRUE(Highlighted(35, 430));
  const int right = BoxDraws().at(0).x2;
  // The first choice's bar spans 20 < x <= right and 411 < y <= 443; the second's starts below
  // 444, so the gap between them is nobody's.
  const struct {
    int x, y;
    bool hit;
  } points[] = {{20, 420, false},   {21, 420, true},  {right, 420, true}, {right + 1, 420, false},
                {35, 411, false},   {35, 412, true},  {35, 443, true},    {35, 444, false}};
  for (const auto& p : points) EXPECT_EQ(Highlighted(p.x, p.y), p.hit) << p.x << "," << p.y;
}

TEST_F(NovelLinks, WrappedChoiceIsHitOnBothLines) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "あ";
  Start(CrLf({"[link target=w]" + text + "[endlink]", "[s]", "*w", "[flag target=chose val=1]", "[s]"}));
  Frames(5);
  EXPECT_TRUE(Highlighted(35, 460));
  EXPECT_EQ(BoxDraws().size(), 6u);  // a bar on each of its two lines
  Click(35, 460);
  Frame();
  EXPECT_EQ(Flag("chose"), 1);
}

// The glyphs of an open choice deleted by "er" or by a full window take its areas with them: it
// can no longer be hit or drawn, though other text now stands where it was.
TEST_F(NovelLinks, ChoiceWhoseTextIsDeletedCanNoLongerBeHit) {
  std::string fill;
  for (int i = 0; i < 25 * 5; ++i) fill += "か";
  StartCases({CrLf({"[link target=gone]あいう[endlink][l][er]えお", "[s]", "*gone", "[flag target=chose val=1]"}),
              CrLf({"[link target=gone]あいう[endlink]" + fill, "[s]", "*gone", "[flag target=chose val=1]"})});
  for (size_t i = 0; i < 2; ++i) {
    BeginCase(i);
    Frames(4);
    Click(400, 100);  // releases the wait of the first case
    Frames(4);
    testdriver::ClearSounds();
    EXPECT_FALSE(Highlighted(35, 430)) << i;
    EXPECT_FALSE(TextDraws().empty()) << i;
    Click(35, 430);
    Frames(2);
    EXPECT_EQ(Flag("chose"), -1) << i;
    EXPECT_EQ(EffectPlays("select"), 0) << i;
  }
}

TEST_F(NovelLinks, RightClickHidesVisibleWindowsAndAnyInputShowsExactlyThose) {
  struct Show {
    const char* name;
    int button;  // 0: a key instead
    int key;
  } const shows[] = {{"left click", 1, 0},
                     {"right click", 2, 0},
                     {"Enter", 0, testsupport::kEnter},
                     {"BackSpace", 0, testsupport::kBackSpace},
                     {"Ctrl", 0, testsupport::kLeftCtrl}};
  StartGame({{"t.txt", CrLf({"あ[l][flag target=next val=1]", "[s]"})}});
  for (const Show& show : shows) {
    Begin("t.txt");
    Frames(3);
    Click(400, 100, 2);
    EXPECT_FALSE(Engine().windows.at(0)->visible) << show.name;
    EXPECT_FALSE(Engine().windows.at(1)->visible) << show.name;
    Frames(3);
    EXPECT_TRUE(TextDraws().empty()) << show.name;
    if (show.button != 0) {
      Click(400, 100, show.button);
    } else {
      testdriver::SetKey(show.key, true);
      Frame();
      testdriver::SetKey(show.key, false);
    }
    EXPECT_TRUE(Engine().windows.at(0)->visible) << show.name;
    EXPECT_FALSE(Engine().windows.at(1)->visible) << show.name;  // it was hidden before
    Frames(2);
    EXPECT_EQ(Flag("next"), -1) << show.name;  // the wait was not released
  }
}

TEST_F(NovelLinks, RightClickJumpsWhileHoldingButNotDuringAWait) {
  Start(CrLf({"[mouse_right val=jump target=away]", "あ[l][flag target=waited val=1]", "[s]", "*away",
              "[flag target=away val=1]", "[s]"}));
  Frames(3);
  Click(400, 100, 2);  // during the wait: nothing
  Frame();
  EXPECT_EQ(Flag("away"), -1);
  EXPECT_TRUE(Engine().windows.at(0)->visible);
  Click(400, 100);
  Frame();
  EXPECT_EQ(Flag("waited"), 1);
  Click(400, 100, 2);  // holding on "s": jumps at once, and the label runs on the next frame
  EXPECT_EQ(Flag("away"), -1);
  Frame();
  EXPECT_EQ(Flag("away"), 1);
}

TEST_F(NovelLinks, MouseRightFlagFalseDisablesUntilHideEnablesIt) {
  Start(CrLf({"[mouse_right val=jump target=away flag=false]", "[l][mouse_right val=hide]", "[s]", "*away",
              "[flag target=away val=1]"}));
  Frames(2);
  Click(400, 100, 2);
  Frame();
  EXPECT_TRUE(Engine().windows.at(0)->visible);
  Click(400, 100);  // releases the wait; hide mode comes on
  Frame();
  Click(400, 100, 2);
  EXPECT_FALSE(Engine().windows.at(0)->visible);
  EXPECT_EQ(Flag("away"), -1);
}

}  // namespace
}  // namespace noveltest
