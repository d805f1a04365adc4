// Reading a story at the player's pace: text speed and auto-advance on the frame clock, the
// message history with its choices, and skipping through text already read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "novel/NovelFixture.h"
#include "novel/ReadMarks.h"
#include "platform/Kit.h"
#include "support/StoryInput.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace noveltest {
namespace {

class Reading : public NovelTest {
 protected:
  Settings& Setting() { return SystemContext::Instance().settings; }
  size_t Shown(const int window = 0) {
    size_t n = 0;
    for (const auto& line : Engine().windows.at(window)->lines) n += line->glyphs.size();
    return n;
  }
  // The history as "text|kind" strings, kind T text, C offered, Y taken, N not taken.
  std::vector<std::string> HistoryLines() {
    std::vector<std::string> out;
    for (const History::Line& l : Engine().MessageHistory().Lines())
      out.push_back(l.text + "|" + "TCYN"[static_cast<int>(l.kind)]);
    return out;
  }
  void Press(const int key) {
    testdriver::SetKey(key, true);
    Frame();
    testdriver::SetKey(key, false);
  }
};

TEST_F(Reading, SlowerTextRevealsGlyphByGlyphOnTheClockAndAClickShowsTheRest) {
  Start(CrLf({"あいうえおかきくけこ[l]さし[s]"}));
  Setting().textSpeed = TextSpeed::Normal;  // one glyph every 40 ms
  Frame();  // the text is queued
  Frame();  // the first glyph shows at once
  EXPECT_EQ(Shown(), 1u);
  Frames(5);  // 80 ms later: two more
  EXPECT_EQ(Shown(), 3u);
  Click(400, 300);  // the press frame adds a glyph, the release shows the rest
  EXPECT_EQ(Shown(), 10u);
  Frames(5);
  EXPECT_EQ(Shown(), 10u) << "the click that showed the text did not also end the wait";
  Click(400, 300);
  Frames(6);  // queued, then a glyph at once and one 40 ms later
  EXPECT_EQ(Shown(), 12u);
}

TEST_F(Reading, AutoAdvanceEndsAWaitAfterADelayThatGrowsWithTheText) {
  Start(CrLf({"あいう[l]えお[l]か[s]"}));
  Setting().autoAdvance = true;
  Frames(3);  // queued, shown, the wait begins
  ASSERT_EQ(Shown(), 3u);
  const int waitFrom = NowMs() + 16;  // the hook sees the wait first on the next frame
  while (Shown() == 3u && NowMs() - waitFrom < 10000) Frame();
  const int waited = NowMs() - waitFrom;
  EXPECT_GE(waited, AutoAdvanceMs(3));
  EXPECT_LE(waited, AutoAdvanceMs(3) + 4 * 16);
  // Two glyphs wait a shorter time than three did.
  Frames(2);
  ASSERT_EQ(Shown(), 5u);
  const int second = NowMs();  // the wait's first frame
  while (Shown() == 5u && NowMs() - second < 10000) Frame();
  EXPECT_LT(NowMs() - second, waited);
}

TEST_F(Reading, HistoryKeepsLinesOverAPageBreakAndMarksTheChoiceTaken) {
  Start(CrLf({"一行目[r]二行目[l][er]", "三行目[l][r]", "[link target=yes]はい[endlink][r]",
              "[link target=no]いいえ[endlink]", "[s]", "*yes", "[er]選んだ[s]", "*no", "[s]"}));
  Frames(4);
  Click(400, 300);  // past 二行目; the page is cleared
  Frames(3);
  Click(400, 300);  // past 三行目
  Frames(10);
  EXPECT_EQ(HistoryLines(), (std::vector<std::string>{"一行目|T", "二行目|T", "三行目|T", "はい|C", "いいえ|C"}));
  // Opened now, the page leaves out the choices on offer and rules off the cleared page.
  Press(KEY_INPUT_PGUP);
  ASSERT_TRUE(Engine().HistoryPage().IsOpen());
  std::vector<std::string> rows;
  for (const auto& row : Engine().HistoryPage().Rows()) rows.push_back(row.rule ? "--" : row.text);
  EXPECT_EQ(rows, (std::vector<std::string>{"一行目", "二行目", "--", "三行目"}));
  Click(400, 300, MOUSE_INPUT_RIGHT);
  ASSERT_FALSE(Engine().HistoryPage().IsOpen());
  Frame();
  const auto yes = testsupport::FindGlyph("は");
  ASSERT_TRUE(yes.has_value());
  Click(yes->first, yes->second);
  Frames(4);
  EXPECT_EQ(HistoryLines(),
            (std::vector<std::string>{"一行目|T", "二行目|T", "三行目|T", "はい|Y", "いいえ|N", "選んだ|T"}));

  // Wheel up opens the page with the newest line in view; the story takes no input meanwhile.
  testdriver::TurnWheel(1);
  Frame();
  ASSERT_TRUE(Engine().HistoryPage().IsOpen());
  std::string drawn;
  for (const auto& d : TextDraws()) drawn += d.text + "\n";
  EXPECT_NE(drawn.find("● はい\n"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("○ いいえ\n"), std::string::npos) << drawn;
  Click(400, 300, MOUSE_INPUT_RIGHT);  // a right click closes it without hiding the windows
  EXPECT_FALSE(Engine().HistoryPage().IsOpen());
  Frame();
  EXPECT_TRUE(Engine().windows.at(0)->visible);

  // Turning down past the end closes it too.
  Press(KEY_INPUT_PGUP);
  ASSERT_TRUE(Engine().HistoryPage().IsOpen());
  testdriver::TurnWheel(-1);
  Frame();
  EXPECT_FALSE(Engine().HistoryPage().IsOpen());
}

// S and PageUp held past the hold counter's wrap act once: skipping stays on, and the history
// opened by PageUp pages up at the keyboard's repeat and, once closed, is not opened again.
TEST_F(Reading, HeldSkipAndPageUpActOnceAndPageUpRepeatsWithinTheHistory) {
  std::vector<std::string> script;
  for (int i = 0; i < 60; ++i) script.push_back("行" + std::to_string(i) + "[r]");
  script.push_back("[l]あ[l]い[l]う[s]");
  Start(CrLf(script));
  Setting().skipReadOnly = false;
  Frames(150);
  const auto rowDrawn = [](const std::string& text) {
    for (const auto& d : TextDraws())
      if (d.text == text) return true;
    return false;
  };

  testdriver::SetKey(KEY_INPUT_S, true);
  int skippingFrames = 0;
  for (int i = 0; i < 300; ++i) skippingFrames += (Frame(), Engine().Skipping()) ? 1 : 0;
  testdriver::SetKey(KEY_INPUT_S, false);
  EXPECT_EQ(skippingFrames, 300);

  testdriver::SetKey(KEY_INPUT_PGUP, true);
  Frame();
  ASSERT_TRUE(Engine().HistoryPage().IsOpen());
  EXPECT_TRUE(rowDrawn("行59"));
  EXPECT_FALSE(rowDrawn("行43")) << "opened on the newest page, not a page further";
  Frames(20);
  EXPECT_FALSE(rowDrawn("行43")) << "no repeat before the first delay";
  Frames(20);
  EXPECT_TRUE(rowDrawn("行0")) << "the repeat paged up to the oldest line";
  Click(400, 300, MOUSE_INPUT_RIGHT);
  EXPECT_FALSE(Engine().HistoryPage().IsOpen());
  int openFrames = 0;
  for (int i = 0; i < 300; ++i) openFrames += (Frame(), Engine().HistoryPage().IsOpen()) ? 1 : 0;
  EXPECT_EQ(openFrames, 0);
}

TEST_F(Reading, HistoryKeepsTheLastTwoHundredLines) {
  std::vector<std::string> script;
  for (int i = 0; i < 230; ++i) script.push_back("行" + std::to_string(i) + "[r]");
  script.push_back("[s]");
  Start(CrLf(script));
  Frames(470);
  const auto& lines = Engine().MessageHistory().Lines();
  ASSERT_EQ(lines.size(), History::kMaxLines);
  EXPECT_EQ(lines.front().text, "行30");
  EXPECT_EQ(lines.back().text, "行229");
}

TEST_F(Reading, SkipRunsToTheChoiceAndStopsAtTextNotReadBefore) {
  StartCases({CrLf({"あ[l]い[l]う[l]", "[link target=x]え[endlink][s]", "*x", "[s]"}),
              CrLf({"あ[l]い[l]新しい[l]お[l][s]"})});
  Setting().skipReadOnly = false;
  BeginCase(0);
  Frames(3);
  Press(KEY_INPUT_S);
  EXPECT_TRUE(Engine().Skipping());
  Frames(20);  // no click needed
  EXPECT_EQ(Shown(), 4u);
  EXPECT_FALSE(Engine().Skipping()) << "a choice on offer stops skipping";

  // Read case 1 up to 新しい, then start it again and skip only what was read.
  Setting().skipReadOnly = true;
  BeginCase(1);
  Frames(3);
  for (int i = 0; i < 2; ++i) {
    Click(400, 300);
    Frames(3);
  }
  ASSERT_EQ(Shown(), 5u);
  BeginCase(1);
  Frame();
  Press(KEY_INPUT_S);
  Frames(20);
  EXPECT_FALSE(Engine().Skipping()) << "stopped at お, never shown before";
  EXPECT_EQ(Shown(), 6u) << "あ, い, 新しい skipped, お waits for a click";

  // The marks are kept in the data folder for the next run.
  ASSERT_TRUE(ReadMarks().Save());
  EXPECT_TRUE(std::filesystem::exists(UserDataDir() + "/read/case1.txt"));
  ReadLog fresh(UserDataDir());
  EXPECT_TRUE(fresh.IsRead("data/script/case1.txt", "新しい"));
  EXPECT_TRUE(fresh.IsRead("data/script/case1.txt", "お"));
  EXPECT_FALSE(fresh.IsRead("data/script/case0.txt", "お"));
}

}  // namespace
}  // namespace noveltest
