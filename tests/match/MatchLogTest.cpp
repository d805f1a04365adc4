// The match log fed by the phases and effects, its view and ticker, the piles view, the summary
// after a match and the record of past matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_End.h"
#include "match/Kartova_Observer_Win.h"
#include "match/MatchLogView.h"
#include "match/MatchRecord.h"
#include "match/PileView.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "support/TestEnvironment.h"
#include "system/KeyRepeat.h"

namespace {

using testsupport::RunPhase;
using testsupport::TableFixture;

// The test cards with the game's names, which the log quotes.
const std::string kNamedCards =
    "0,0,0,0,1,0,0,0,0,銅のしずく\r\n1,0,0,3,2,0,0,0,0,銀のしずく\r\n2,0,0,6,3,0,0,0,0,金のしずく\r\n"
    "3,1,0,2,0,1,0,0,0,野の花\r\n4,1,0,5,0,3,0,0,0,花かご\r\n5,1,0,8,0,6,0,0,0,花の冠\r\n"
    "6,2,0,2,0,0,1,2,0,にぎやかな広場\r\n7,2,0,3,2,0,0,0,1,行商人\r\n8,2,0,4,0,0,0,0,0,逆転の風\r\n"
    "9,2,0,4,0,0,0,0,0,身軽な旅\r\n10,2,0,4,0,0,0,0,0,錬金釜\r\n11,2,0,4,0,0,3,0,0,古い書庫\r\n"
    "12,2,0,4,0,0,0,0,0,にわか雨\r\n13,2,0,5,0,0,0,0,0,いたずら妖精\r\n14,2,0,5,0,0,2,1,0,星読み\r\n"
    "15,2,0,6,0,0,0,0,0,こそどろ猫\r\n";

std::vector<std::string> Texts(const MatchLog& log) {
  std::vector<std::string> texts;
  for (const LogEntry& e : log.Entries()) texts.push_back(e.text);
  return texts;
}

bool TextDrawn(const std::string& text) {
  const auto& draws = testdriver::Draws();
  return std::any_of(draws.begin(), draws.end(), [&](const testdriver::DrawRecord& d) {
    return d.kind == testdriver::DrawRecord::Kind::Text && d.text == text;
  });
}

class MatchLogTest : public ::testing::Test {
 protected:
  // The human and ケシュ, who plays いたずら妖精 and buys 花かご.
  MatchLogTest() : t(kNamedCards, "3,0,ACT,13\r\n3,0,BUY,4\r\n") {
    t.Deal({{3, 0}});
    t.board->matchStarted = true;
    testdriver::SetKey(testsupport::kLeftCtrl, true);  // slides and banners finish at once
  }
  Kartova_Player& P(const int i) { return *t.board->players.players[static_cast<size_t>(i)]; }
  // Makes player i current, its zones on show.
  void Seat(const int i) {
    t.board->players.current = i;
    for (int k = 0; k < t.board->players.Count(); ++k) {
      P(k).showZones = k == i;
      P(k).showDetail = k == i;
    }
  }
  TableFixture t;
};

TEST_F(MatchLogTest, ARivalTurnWithAnObstructionIsLoggedAndTickedAsItHappens) {
  Kartova_Player& human = P(0);
  Kartova_Player& kesh = P(1);
  Seat(1);
  t.SetZone(kesh, kZoneHand, {13, 0, 0, 0, 0});
  t.SetZone(kesh, kZoneDeck, {0});
  t.SetZone(kesh, kZoneDiscard, {3, 3});
  kesh.resource = 5;
  t.SetZone(human, kZoneHand, {1, 1, 1, 1});

  MatchLogView view;
  // One frame of the table's log view; whether the ticker (or anything) wrote this text.
  const auto shown = [&](const std::string& text) {
    t.Frame();
    view.Update(*t.board, true, true);
    view.DrawOnTable(*t.board);
    return TextDrawn(text);
  };
  t.Sync(Ask::kAction);
  Kartova_Observer_Act act(t.board.get());
  ASSERT_GT(RunPhase(t, act), 0);
  // The ticker shows the rival's latest doing while its turn runs.
  EXPECT_TRUE(shown("あなたは「銀のしずく」を失った（ケシュの「いたずら妖精」）"));
  Kartova_Observer_Buy buy(t.board.get());
  ASSERT_GT(RunPhase(t, buy), 0);
  // The routine discard at the turn's end does not push the purchase off the ticker.
  EXPECT_TRUE(shown("ケシュが「花かご」を買った"));
  Kartova_Observer_End end(t.board.get());
  ASSERT_GT(RunPhase(t, end), 0);

  const std::vector<std::string> expected = {
      "ケシュが「いたずら妖精」を使った",
      "ケシュの「いたずら妖精」があなたをねらった",
      "あなたは「銀のしずく」を失った（ケシュの「いたずら妖精」）",
      "あなたは「銀のしずく」を失った（ケシュの「いたずら妖精」）",
      "あなたは「銀のしずく」を失った（ケシュの「いたずら妖精」）",
      "ケシュが「花かご」を買った",
      "ケシュは場と手札の5枚を捨て札にした",
      "ケシュは捨て札8枚を切り直して山札にした",
      "―― 2巡目　あなたの番 ――",
  };
  EXPECT_EQ(Texts(t.board->log), expected);
  const auto& entries = t.board->log.Entries();
  ASSERT_EQ(entries.size(), expected.size());
  EXPECT_EQ(entries[2].kind, LogKind::kLoss);
  EXPECT_EQ(entries[2].characterId, 0);  // the victim's line
  EXPECT_EQ(entries[7].turn, 1);
  EXPECT_EQ(entries[8].turn, 2);
  EXPECT_EQ(human.hand.Count(), 1);

  // The human's own turn: no ticker, whatever the log holds.
  EXPECT_FALSE(shown(expected.back()));
}

TEST_F(MatchLogTest, TheViewOpensByKeyOrButtonScrollsWithinTheLogAndTakesTheInputWhileOpen) {
  for (int i = 0; i < 30; ++i) t.board->log.Bought(P(0), i % 16);
  MatchLogView view;
  const auto frame = [&] {
    t.Frame();
    return view.Update(*t.board, true, true);
  };
  // The kit reports mouse releases only after the first click in the window: one off the button.
  testdriver::SetMouse(20, 20);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  EXPECT_FALSE(frame());
  testdriver::SetMouseButtons(0);
  EXPECT_FALSE(frame());
  testdriver::SetKey(KEY_INPUT_L, true);
  EXPECT_TRUE(frame());
  EXPECT_TRUE(view.IsOpen());
  EXPECT_EQ(view.FirstShown(t.board->log), 30 - MatchLogView::kLinesShown);
  EXPECT_TRUE(frame());  // still held: no second toggle
  EXPECT_TRUE(view.IsOpen());
  testdriver::SetKey(KEY_INPUT_L, false);
  testdriver::SetKey(KEY_INPUT_PGUP, true);  // as far as the first entry, no further
  frame();
  testdriver::SetKey(KEY_INPUT_PGUP, false);
  frame();
  EXPECT_EQ(view.FirstShown(t.board->log), 0);
  EXPECT_EQ(view.Scroll(), 30 - MatchLogView::kLinesShown);
  testdriver::SetKey(KEY_INPUT_DOWN, true);
  frame();
  testdriver::SetKey(KEY_INPUT_DOWN, false);
  EXPECT_EQ(view.FirstShown(t.board->log), 1);
  // A right click closes it; the click is the view's, not the phase's.
  testdriver::SetMouseButtons(MOUSE_INPUT_RIGHT);
  frame();
  testdriver::SetMouseButtons(0);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(view.IsOpen());
  // The button opens it; without the button (the result page) a click there does nothing.
  testdriver::SetMouse(MatchLogView::kButtonX1 + 5, MatchLogView::kButtonY1 + 5);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  view.Update(*t.board, true, false);
  testdriver::SetMouseButtons(0);
  t.Frame();
  EXPECT_FALSE(view.Update(*t.board, true, false));
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  frame();
  testdriver::SetMouseButtons(0);
  EXPECT_TRUE(frame());
  EXPECT_TRUE(view.IsOpen());
  // Off the table (the reward script) it closes and takes nothing.
  t.Frame();
  EXPECT_FALSE(view.Update(*t.board, false, true));
  EXPECT_FALSE(view.IsOpen());
}

// L held past the hold counter's wrap opens the view once; Home and End jump once, and Down
// held steps at the keyboard's repeat.
TEST_F(MatchLogTest, AHeldLOpensTheViewOnceAndAHeldArrowRepeats) {
  for (int i = 0; i < 60; ++i) t.board->log.Bought(P(0), i % 16);
  MatchLogView view;
  const auto frame = [&] {
    t.Frame();
    return view.Update(*t.board, true, true);
  };
  testdriver::SetKey(KEY_INPUT_L, true);
  int openFrames = 0;
  for (int i = 0; i < 300; ++i) openFrames += frame() && view.IsOpen() ? 1 : 0;
  EXPECT_EQ(openFrames, 300);
  testdriver::SetKey(KEY_INPUT_L, false);

  testdriver::SetKey(KEY_INPUT_HOME, true);
  frame();
  testdriver::SetKey(KEY_INPUT_HOME, false);
  ASSERT_EQ(view.FirstShown(t.board->log), 0);
  constexpr int kFrames = 60;
  // The press, then a repeat every interval once the first delay has passed.
  constexpr int kSteps = 1 + ((kFrames - 1) * 16 - KeyRepeat::kFirstDelayMs) / KeyRepeat::kIntervalMs + 1;
  testdriver::SetKey(KEY_INPUT_DOWN, true);
  for (int i = 0; i < kFrames; ++i) frame();
  testdriver::SetKey(KEY_INPUT_DOWN, false);
  EXPECT_EQ(view.FirstShown(t.board->log), kSteps);
  testdriver::SetKey(KEY_INPUT_END, true);
  frame();
  EXPECT_EQ(view.Scroll(), 0);
  testdriver::SetKey(KEY_INPUT_END, false);
  testdriver::SetKey(KEY_INPUT_L, true);
  EXPECT_TRUE(frame());
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(MatchLogTest, PilesShowKindsAndCountsForTheHumanAndOnlyCountsForARival) {
  Seat(0);
  t.SetZone(P(0), kZoneDeck, {3, 0, 5, 0, 0});
  t.SetZone(P(0), kZoneDiscard, {7, 7});
  t.SetZone(P(1), kZoneDeck, {0, 1, 2});
  PileView piles;
  struct Case {
    int seat, x, y;
    bool found;
    ZoneLayout zone;
    int total;
    bool kinds;
  };
  const Case cases[] = {
      {0, 120, 520, true, kZoneDeck, 5, true},   {0, 163, 585, true, kZoneDeck, 5, true},
      {0, 140, 400, true, kZoneDiscard, 2, true}, {0, 164, 520, false, kZoneDeck, 0, false},
      {0, 300, 520, false, kZoneDeck, 0, false}, {1, 120, 520, true, kZoneDeck, 3, false},
  };
  for (const Case& c : cases) {
    Seat(c.seat);
    testdriver::SetMouse(c.x, c.y);
    t.Frame();
    piles.Update(*t.board, true);
    ASSERT_EQ(piles.Owner() != nullptr, c.found) << c.x << "," << c.y;
    if (!c.found) continue;
    EXPECT_EQ(piles.Owner(), &P(c.seat));
    EXPECT_EQ(piles.Zone(), c.zone);
    EXPECT_EQ(piles.Total(), c.total);
    EXPECT_EQ(piles.ShowsKinds(), c.kinds);
  }
  Seat(0);
  testdriver::SetMouse(120, 520);
  t.Frame();
  piles.Update(*t.board, true);
  EXPECT_EQ(piles.CountOf(0), 3);
  EXPECT_EQ(piles.CountOf(3), 1);
  EXPECT_EQ(piles.CountOf(5), 1);
  EXPECT_EQ(piles.CountOf(7), 0);
  piles.Draw();
  EXPECT_TRUE(TextDrawn("銅のしずく"));
  EXPECT_TRUE(TextDrawn("（順番は伏せてあります）"));
  piles.Update(*t.board, false);
  EXPECT_EQ(piles.Owner(), nullptr);
}

TEST_F(MatchLogTest, TheSummaryAfterAWonMatchAndTheRecordItAddsTo) {
  Kartova_Player& human = P(0);
  Seat(0);
  t.board->players.turn = 7;
  human.victoryPoints = 27;
  human.resource = 5;
  t.SetZone(human, kZoneHand, {});
  t.Sync(Ask::kBuy);
  // The human buys 花かご (3 points) and passes, reaching 30.
  Kartova_Observer_Buy buy(t.board.get());
  testdriver::SetMouse(335 + 10, 40 + 10);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  buy.Update();
  testdriver::SetMouseButtons(0);
  for (int i = 0; i < 30; ++i) {
    t.Frame();
    buy.Update();
  }
  testdriver::SetMouse(50, 585);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  buy.Update();
  testdriver::SetMouseButtons(0);
  ASSERT_GT(RunPhase(t, buy), 0);
  ASSERT_EQ(buy.NextScene(), PhaseId::Win);
  EXPECT_EQ(t.board->log.Latest()->text, "あなたの勝ち！（30点・7巡）");

  Kartova_Observer_Win win(t.board.get());
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  win.Update();
  testdriver::SetMouseButtons(0);
  for (int i = 0; i < 3; ++i) {
    t.Frame();
    win.Update();
  }
  ASSERT_NE(win.summary, nullptr);
  EXPECT_NE(std::find(t.board->overlays.begin(), t.board->overlays.end(), win.summary.get()), t.board->overlays.end());
  const MatchSummary& s = *win.summary;
  EXPECT_EQ(s.rounds, 7);
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_TRUE(s.rows[0].winner);
  EXPECT_FALSE(s.rows[1].winner);
  EXPECT_EQ(s.rows[0].points, 30);
  EXPECT_EQ(s.rows[0].cards, 11);
  EXPECT_EQ(s.rows[1].points, 3);
  EXPECT_EQ(s.rows[0].counts[4], 1);
  EXPECT_EQ(s.rows[0].counts[0] + s.rows[0].counts[3], 10);  // the dealt cards, wherever they lie
  EXPECT_EQ(s.rows[1].counts[0], 7);
  EXPECT_EQ(s.rows[1].counts[3], 3);
  EXPECT_EQ(s.rows[1].wins, 1);  // this match is in the record already
  EXPECT_EQ(s.rows[1].losses, 0);
  MatchRecord record;
  ASSERT_EQ(record.Load(MatchRecord::DefaultPath()), PlayerFileRead::Read);
  EXPECT_EQ(record.Wins(3, 0), 1);
  t.board->Draw();
  EXPECT_TRUE(TextDrawn("7巡で決着"));
}

// A record that cannot be written is not shown as kept: the summary says so, the player is told
// once, and the next match counts on from this run's figures, kept in memory.
TEST_F(MatchLogTest, TheSummarySaysWhenTheRecordCouldNotBeKept) {
  const std::string path = MatchRecord::DefaultPath();
  testsupport::WriteFile(path, "3 0 2 0\n");
  std::filesystem::create_directories(path + ".tmp");  // where the write goes first
  Seat(0);
  testdriver::SetMouse(400, 300);  // the player's win waits for a click on the table
  for (const int expectedWins : {3, 4}) {
    Kartova_Observer_Win win(t.board.get());
    for (int i = 0; i < 200 && win.summary == nullptr; ++i) {
      testdriver::SetMouseButtons(i % 2 == 0 ? MOUSE_INPUT_LEFT : 0);
      t.Frame();
      win.Update();
    }
    testdriver::SetMouseButtons(0);
    ASSERT_NE(win.summary, nullptr);
    EXPECT_FALSE(win.summary->recordKept);
    EXPECT_EQ(win.summary->rows[1].wins, expectedWins);
    t.board->Draw();
    EXPECT_TRUE(TextDrawn("この対戦は記録に残せませんでした（勝敗はこの回だけのものです）"));
  }
  EXPECT_EQ(testsupport::ReadFile(path), "3 0 2 0\n");
  EXPECT_EQ(PlayerNotices().size(), 1u);
  // Once the file can be written again, the run's figures go into it.
  std::filesystem::remove(path + ".tmp");
  ASSERT_TRUE(MatchRecord().AddMatch(path, {{3, 0}}, false));
  EXPECT_EQ(testsupport::ReadFile(path), "3 0 4 1\n");
}

TEST(MatchRecordFile, KeepsLinesItDoesNotCountAndCountsStopAtTheLargest) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string path = dir + "/records.txt";
  testsupport::WriteFile(path,
                         "# mine\n"
                         "1 0  2147483647 3\n"  // spaced by hand: kept so until the figures change
                         "9 0 1 1\n"            // a rival of another version
                         "2 1 99999999999 0\n"  // more than a count holds
                         "\n"
                         "4 2 1 1 extra\n"
                         "5 1 0 1\n");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(MatchRecord().AddMatch(path, {{1, 0}, {3, 2}}, true));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find(path + ":4: \"2 1 99999999999 0\" holds a number too large to count; kept as it is"),
            std::string::npos) << errors;
  EXPECT_NE(errors.find(path + ":6: \"4 2 1 1 extra\" is not a record line"), std::string::npos) << errors;
  EXPECT_EQ(testsupport::ReadFile(path),
            "# mine\n"
            "1 0  2147483647 3\n"
            "9 0 1 1\n"
            "2 1 99999999999 0\n"
            "\n"
            "4 2 1 1 extra\n"
            "5 1 0 1\n"
            "3 2 1 0\n");
  MatchRecord record;
  ASSERT_EQ(record.Load(path), PlayerFileRead::Read);
  EXPECT_EQ(record.Wins(1, 0), INT_MAX);
  EXPECT_EQ(record.Wins(2, 1), 0);
}

TEST(MatchRecordFile, RoundTripsSkipsBadLinesAndNeverLeavesAHalfFile) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string path = dir + "/records.txt";
  MatchRecord empty;
  EXPECT_EQ(empty.Load(path), PlayerFileRead::Missing);  // no file yet: nothing played
  EXPECT_EQ(empty.Wins(1, 0), 0);

  MatchRecord r;
  r.Add(1, 0, true);
  r.Add(1, 0, false);
  r.Add(1, 0, true);
  r.Add(5, 2, false);
  r.Add(0, 0, true);  // the human is nobody's rival
  r.Add(6, 0, true);
  r.Add(2, 3, true);
  ASSERT_TRUE(r.Save(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  MatchRecord back;
  ASSERT_EQ(back.Load(path), PlayerFileRead::Read);
  for (int c = 1; c <= MatchRecord::kRivals; ++c)
    for (int level = 0; level < MatchRecord::kLevels; ++level) {
      EXPECT_EQ(back.Wins(c, level), r.Wins(c, level));
      EXPECT_EQ(back.Losses(c, level), r.Losses(c, level));
    }
  EXPECT_EQ(back.Wins(1, 0), 2);
  EXPECT_EQ(back.Losses(5, 2), 1);

  testsupport::WriteFile("records.txt",
                         "# comment\n3 1 4 2\nrubbish\n3 1\n9 0 1 1\n2 0 -1 5\n4 2 1 1 extra\n\n1 2 7 0\n");
  ASSERT_EQ(back.Load(path), PlayerFileRead::Read);
  EXPECT_EQ(back.Wins(3, 1), 4);
  EXPECT_EQ(back.Losses(3, 1), 2);
  EXPECT_EQ(back.Wins(1, 2), 7);
  EXPECT_EQ(back.Wins(2, 0) + back.Losses(2, 0) + back.Wins(4, 2) + back.Losses(4, 2), 0);
  EXPECT_EQ(back.Wins(1, 0), 0);  // a load starts from nothing

  ASSERT_TRUE(MatchRecord().AddMatch(path, {{3, 1}, {1, 2}}, false));
  ASSERT_EQ(back.Load(path), PlayerFileRead::Read);
  EXPECT_EQ(back.Losses(3, 1), 3);
  EXPECT_EQ(back.Losses(1, 2), 1);
  EXPECT_EQ(back.Wins(1, 2), 7);

  // A folder where the file should be cannot be replaced: the record is left as it stands.
  EXPECT_FALSE(MatchRecord().AddMatch(dir + "/data", {{1, 0}}, true));
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/data"));
}

}  // namespace
