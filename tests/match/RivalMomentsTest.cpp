// The rivals' lines: which happenings make a rival speak, how rarely, and that the script
// gives every rival something to say at every moment.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "match/RivalBubble.h"
#include "match/RivalLines.h"
#include "match/RivalMoments.h"
#include "support/TestEnvironment.h"

namespace {

// Seat 0 the player, seat 1 タヴォ (1), seat 2 ケシュ (3).
RivalMoments ThreeSeats(RivalTalk talk = RivalTalk::kOn) { return RivalMoments({0, 1, 3}, 24, talk); }

// Fills only the fields these tests vary. A seat, other or card of -1 stands for none, and points
// go into the happening's counters. The amount keeps its default, so a test that needs a turn
// number sets it on the returned value.
Happening Make(HappeningKind kind, int seat, int other = -1, int card = -1, int points = 0) {
  Happening h;
  h.kind = kind;
  h.seat = static_cast<int8_t>(seat);
  h.other = static_cast<int8_t>(other);
  h.card = static_cast<int16_t>(card);
  h.counters.points = points;
  return h;
}

// The cue's third value is whom the line is about: 0 for the player, 1 for the rival in seat 1, -1
// for nobody. When the player does something worth a remark, the cue goes to a rival instead, so
// seat 0 never speaks in this table. With 25 points a rival also takes the lead, yet the expected
// cue is kReach: reach goes before lead.
TEST(RivalMoments, EachHappeningCallsForItsLineOrNone) {
  const struct {
    const char* what;
    Happening h;
    std::optional<RivalCue> cue;
  } cases[] = {
      {"a rival obstructs the player", Make(HappeningKind::kTargeted, 2, 0), RivalCue{2, RivalMoment::kObstructs, 0}},
      {"a rival obstructs a rival", Make(HappeningKind::kTargeted, 2, 1), RivalCue{2, RivalMoment::kObstructs, 1}},
      {"the player obstructs a rival", Make(HappeningKind::kTargeted, 0, 1), RivalCue{1, RivalMoment::kObstructed, 0}},
      {"タヴォ buys 花の冠", Make(HappeningKind::kBought, 1, -1, 5), RivalCue{1, RivalMoment::kFavourite, -1}},
      {"タヴォ buys いたずら妖精", Make(HappeningKind::kBought, 1, -1, 13), std::nullopt},
      {"the player buys 花の冠", Make(HappeningKind::kBought, 0, -1, 5), std::nullopt},
      {"a rival takes the lead", Make(HappeningKind::kBuysEnded, 1, -1, -1, 6), RivalCue{1, RivalMoment::kLead, -1}},
      {"the player takes the lead", Make(HappeningKind::kBuysEnded, 0, -1, -1, 6), std::nullopt},
      {"a rival comes within reach", Make(HappeningKind::kBuysEnded, 2, -1, -1, 25), RivalCue{2, RivalMoment::kReach, -1}},
      {"the player comes within reach", Make(HappeningKind::kBuysEnded, 0, -1, -1, 25), RivalCue{1, RivalMoment::kReach, 0}},
      {"a rival wins", Make(HappeningKind::kWon, 2, -1, -1, 31), RivalCue{2, RivalMoment::kWin, -1}},
      {"the player wins", Make(HappeningKind::kWon, 0, -1, -1, 31), RivalCue{1, RivalMoment::kLose, 0}},
      {"a card is drawn", Make(HappeningKind::kDrew, 1), std::nullopt},
      {"an action is played", Make(HappeningKind::kPlayed, 2), std::nullopt},
  };
  // A fresh object for each row, since lead, reach and quiet turns are remembered between calls
  // and an earlier row would otherwise silence a later one.
  for (const auto& c : cases) {
    RivalMoments m = ThreeSeats();
    EXPECT_EQ(m.See(c.h, false), c.cue) << c.what;
  }
}

// One object lives through the whole test, because what is checked is its memory of earlier scores
// and of what was already told.
TEST(RivalMoments, LeadAndReachSpeakOnlyWhenTheyChange) {
  RivalMoments m = ThreeSeats(RivalTalk::kOn);
  Happening turn = Make(HappeningKind::kTurnBegins, 1);
  turn.amount = 1;
  // Only passes on the turn number, carried in amount, from which the quiet turns are counted; the
  // result is of no interest.
  m.See(turn, false);
  EXPECT_TRUE(m.See(Make(HappeningKind::kBuysEnded, 1, -1, -1, 6), false));
  // Nine turns on, so a quiet period of up to nine turns has run out and the silence below comes
  // from the unchanged lead.
  turn.amount = 10;
  m.See(turn, false);
  // Still the leader: nothing new to say.
  EXPECT_FALSE(m.See(Make(HappeningKind::kBuysEnded, 1, -1, -1, 8), false));
  // A tie leaves nobody alone in the lead.
  EXPECT_FALSE(m.See(Make(HappeningKind::kBuysEnded, 2, -1, -1, 8), false));
  // Seat 1's 8 points are still remembered from the call above, so 25 both breaks the tie and
  // comes within reach; the single cue is for reach.
  EXPECT_EQ(m.See(Make(HappeningKind::kBuysEnded, 2, -1, -1, 25), false), (RivalCue{2, RivalMoment::kReach, -1}));
  turn.amount = 20;
  m.See(turn, false);
  EXPECT_FALSE(m.See(Make(HappeningKind::kBuysEnded, 2, -1, -1, 27), false)) << "within reach is told once";
}

// The quiet period is counted per rival and runs from a line that was really given, under either
// talk setting.
TEST(RivalMoments, ARivalStaysQuietForSomeTurnsAndBehindAShowingBubble) {
  for (const RivalTalk talk : {RivalTalk::kOn, RivalTalk::kFewer}) {
    RivalMoments m = ThreeSeats(talk);
    const Happening obstructs = Make(HappeningKind::kTargeted, 2, 0);
    Happening turn = Make(HappeningKind::kTurnBegins, 2);
    turn.amount = 1;
    m.See(turn, false);
    // A line held back by a showing bubble must not start the quiet period, or the same happening
    // would be refused in the next call too.
    EXPECT_FALSE(m.See(obstructs, true)) << "a bubble already shows";
    EXPECT_TRUE(m.See(obstructs, false));
    // The line came in turn 1, so turn QuietTurns is one short of the full wait. Were the wait 3,
    // turn 3 would still be silent and turn 4 would speak.
    turn.amount = RivalMoments::QuietTurns(talk);
    m.See(turn, false);
    EXPECT_FALSE(m.See(obstructs, false)) << "one turn too soon";
    // Another rival is not held back by the first one's line.
    EXPECT_TRUE(m.See(Make(HappeningKind::kTargeted, 1, 0), false));
    turn.amount = 1 + RivalMoments::QuietTurns(talk);
    m.See(turn, false);
    EXPECT_TRUE(m.See(obstructs, false));
    // The end of the match speaks however recent the last line and whatever shows.
    EXPECT_TRUE(m.See(Make(HappeningKind::kWon, 2, -1, -1, 30), true));
  }
  EXPECT_LT(RivalMoments::QuietTurns(RivalTalk::kOn), RivalMoments::QuietTurns(RivalTalk::kFewer));
}

// Off silences even a win, the one happening that otherwise gets past both the quiet turns and a
// showing bubble.
TEST(RivalMoments, OffSaysNothingAndTheStartNamesARival) {
  RivalMoments off = ThreeSeats(RivalTalk::kOff);
  EXPECT_FALSE(off.Begin(false));
  EXPECT_FALSE(off.See(Make(HappeningKind::kWon, 2, -1, -1, 30), false));
  RivalMoments on = ThreeSeats();
  EXPECT_EQ(on.Begin(true), (RivalCue{1, RivalMoment::kRematch, -1}));
  RivalMoments alone({0}, 24, RivalTalk::kOn);
  EXPECT_FALSE(alone.Begin(false)) << "a practice match has nobody to speak";
}

// Sections are named by speaker and moment, with the other rival's name added for a pair. The
// picks below tie 1 to Tavo, 2 to Orla and 3 to Kesh.
TEST(RivalLines, APickNeverRepeatsTheLastLineAndPairsComeFirst) {
  RivalLines lines = RivalLines::FromText("*Tavo_start\r\na[l][er]\r\nb[l][er]\r\nc[l][er]\r\n*Kesh_obstructs\r\nx\r\n"
                                          "*Kesh_obstructs_Tavo\r\ny\r\n*Orla_win\r\nonly\r\n");
  ChanceGenerator chance{7};
  std::set<std::string> seen;
  const std::string* last = nullptr;
  for (int i = 0; i < 60; ++i) {
    const std::string* line = lines.Pick(1, RivalMoment::kStart, -1, chance);
    ASSERT_NE(line, nullptr);
    // Compares addresses, not text: Pick must hand out pointers to its stored lines, as a copy
    // would make every pick look new. The first round passes because last is still null.
    EXPECT_NE(line, last);
    seen.insert(*line);
    last = line;
  }
  // Swapping between two lines would also avoid repeats, so all three must have been seen.
  EXPECT_EQ(seen.size(), 3u) << "every line still comes up";
  // The third argument is a character, not a seat, and 1 selects the Tavo pair section over Kesh's
  // general one.
  EXPECT_EQ(*lines.Pick(3, RivalMoment::kObstructs, 1, chance), "y");
  EXPECT_EQ(*lines.Pick(3, RivalMoment::kObstructs, 2, chance), "x") << "no pair lines: the rival's own";
  EXPECT_EQ(*lines.Pick(2, RivalMoment::kWin, -1, chance), "only");
  EXPECT_EQ(*lines.Pick(2, RivalMoment::kWin, -1, chance), "only") << "a single line may come again";
  // No section for this character gives null, so a caller has to test the result before reading
  // it.
  EXPECT_EQ(lines.Pick(4, RivalMoment::kLose, -1, chance), nullptr);
}

// Walks every moment below kCount, so a moment added to the enum needs lines for all five
// characters before this passes. Three lines leave a choice of two even when the last one is
// barred.
TEST(RivalLines, TheScriptGivesEveryRivalThreeLinesForEveryMoment) {
  const RivalLines lines = RivalLines::FromText(testsupport::ReadFile(std::string(VELMORA_DATA_DIR) + "/script/rival_lines.txt"));
  for (int character = 1; character <= 5; ++character)
    for (int moment = 0; moment < static_cast<int>(RivalMoment::kCount); ++moment) {
      const std::string label = RivalLines::Label(character, static_cast<RivalMoment>(moment));
      const auto* found = lines.Find(label);
      // Stops the test at a missing section, because the size check reads through the pointer.
      ASSERT_NE(found, nullptr) << label;
      EXPECT_GE(found->size(), 3u) << label;
    }
  EXPECT_NE(lines.Find("Kesh_obstructs_Tavo"), nullptr);
}

}  // namespace

namespace {

// The plate lies on the speaker's face, which the panel draws over any card reaching under it:
// it covers nothing the player could click, and stays on screen.
TEST(RivalBubble, ThePlateStaysClearOfTheCardsThePlayerClicksAndOnScreen) {
  // The panels stack 150 pixels apart, at 150, 300 and 450. One row more than kMostRows is tried
  // as well: an overlong line must still give a plate that fits the face.
  for (int seat = 1; seat <= 3; ++seat)
    for (const int rows : {1, 2, RivalBubble::kMostRows, RivalBubble::kMostRows + 1}) {
      const TableBox box = RivalBubble::BoxBy(500, 150 * seat, rows);
      const TableBox face{504, 150 * seat + 4, RivalBubble::kFaceSide, RivalBubble::kFaceSide};
      EXPECT_FALSE(box.Overlaps(RivalBubble::kSupplyArea)) << seat << " " << rows;
      EXPECT_TRUE(box.x >= face.x && box.y >= face.y && box.x + box.w <= face.x + face.w && box.y + box.h <= face.y + face.h)
          << seat << " " << rows;
      // The tightest case is seat 3, whose face begins at 454 and leaves 146 pixels down to the
      // window's edge.
      EXPECT_LE(box.y + box.h, 600);
    }
}

// The second argument is the share of time in percent. At 0 the result must be exactly 0, with no
// least time kept for a long line.
TEST(RivalBubble, LongerLinesStayLongerAndFasterRivalsShorter) {
  EXPECT_EQ(RivalBubble::ShowMs(6, 100), 2000);
  EXPECT_GT(RivalBubble::ShowMs(16, 100), RivalBubble::ShowMs(6, 100));
  EXPECT_LT(RivalBubble::ShowMs(6, 40), RivalBubble::ShowMs(6, 100));
  EXPECT_EQ(RivalBubble::ShowMs(16, 0), 0) << "instant rivals show no line";
}

}  // namespace
