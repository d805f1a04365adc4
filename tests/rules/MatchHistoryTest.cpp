// A match is its seed and its decisions: written at any point and read back, it is the same
// match; a damaged history is refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/MatchHistory.h"
#include "rules/MatchModel.h"
#include "rules/RivalPolicy.h"
#include "rules/RuleFixture.h"

namespace {

using rulestest::TestCards;

// Rivals that play every kind of decision: obstructions that ask for a victim, upgrades, undone
// purchases are the table's alone and are made by hand below.
AiProfile Busy() {
  AiProfile p;
  p.actList = {13, 15, 10, 6, 7, 12, 11};
  p.buyList = {13, 10, 15, 1, 12, 6, 2, 7, 5, 2, 5, 5, 5, 5, 5, 5, 5, 5};
  p.finish = true;
  p.greenFrom = 18;
  return p;
}

// A three-seat match played by policies, one decision at a time, now and then undoing a
// purchase or ending an action phase early; the models after every decision.
std::vector<MatchModel> Played(const uint32_t seed) {
  MatchModel m(TestCards(), 3, seed);
  m.Start();
  std::vector<RivalPolicy> rivals;
  for (uint32_t s = 0; s < 3; ++s) rivals.emplace_back(Busy(), seed + s);
  std::vector<MatchModel> steps{m};
  for (int k = 0; k < 3000 && m.Phase() != MatchPhase::kOver; ++k) {
    const bool buying = m.Awaiting() == Ask::kBuy && !m.Seat(m.Current()).playArea.empty();
    if (buying && k % 7 == 0) {
      m.UndoBuy();
    } else if (m.Awaiting() == Ask::kAction && k % 11 == 0) {
      m.EndActions();
    } else {
      rivals[static_cast<size_t>(m.Current())].Act(m);
    }
    steps.push_back(m);
  }
  return steps;
}

TEST(MatchHistory, WrittenAtAnyDecisionAndReadBackItIsTheSameMatch) {
  const std::vector<MatchModel> steps = Played(4242);
  const MatchModel& last = steps.back();
  ASSERT_EQ(last.Phase(), MatchPhase::kOver);
  // Every kind of decision was taken, so every word is read back.
  for (const DecisionKind kind : {DecisionKind::kPlay, DecisionKind::kEndActions, DecisionKind::kBuy,
                                  DecisionKind::kUndoBuy, DecisionKind::kEndBuys, DecisionKind::kTarget,
                                  DecisionKind::kUpgrade}) {
    bool seen = false;
    for (const Decision& d : last.Decisions()) seen = seen || d.kind == kind;
    EXPECT_TRUE(seen) << static_cast<int>(kind);
  }
  bool restedBack = false;
  for (size_t k = 0; k < steps.size(); ++k) {
    const MatchModel& m = steps[k];
    if (m.Phase() == MatchPhase::kOver) continue;
    const size_t rest = MatchHistory::RestPoint(m);
    // Each replay plays the match from its deal: every waiting effect, and a sample of the rest.
    if (rest == m.Decisions().size() && k % 5 != 0) continue;
    MatchModel read;
    ASSERT_EQ(MatchHistory::Read(MatchHistory::Write(m, rest), TestCards(), read), "");
    EXPECT_EQ(read.Decisions().size(), rest);
    if (rest == m.Decisions().size()) {
      EXPECT_TRUE(read == m);
    } else {
      // A victim or an upgrade still to choose: back to the card that asks for it, in hand.
      restedBack = true;
      EXPECT_EQ(read.Awaiting(), Ask::kAction);
      EXPECT_EQ(m.Decisions()[rest].kind, DecisionKind::kPlay);
      ASSERT_TRUE(read.Apply(m.Decisions()[rest]));
      EXPECT_TRUE(read == m);
    }
  }
  EXPECT_TRUE(restedBack);
}

TEST(MatchHistory, ADamagedHistoryIsRefusedWithItsReason) {
  const std::string good = MatchHistory::Write(Played(7).back(), 40);
  MatchModel probe;
  ASSERT_EQ(MatchHistory::Read(good, TestCards(), probe), "");
  struct Case {
    const char* name;
    std::string text;
    const char* reason;  // a part of the reason
  };
  const std::string head = std::string(MatchHistory::kHeader) + "\n";
  const Case cases[] = {
      {"another version", "velmora-history 9\nseed 1 seats 2\ndecisions\n", "version"},
      {"no seed line", head, "seed line"},
      {"five seats", head + "seed 1 seats 5\ndecisions\n", "out of range"},
      {"a seed past 32 bits", head + "seed 4294967296 seats 2\ndecisions\n", "out of range"},
      {"words after the seats", head + "seed 1 seats 2 x\ndecisions\n", "seed line"},
      {"no decisions line", head + "seed 1 seats 2\n", "missing"},
      {"an unknown word", head + "seed 1 seats 2\ndecisions B z3\n", "decision 2"},
      {"a number where none goes", head + "seed 1 seats 2\ndecisions B3\n", "not a decision"},
      {"no number where one goes", head + "seed 1 seats 2\ndecisions b\n", "not a decision"},
      {"a decision the match refuses", head + "seed 1 seats 2\ndecisions b15\n", "not one the match allows"},
      {"a play while buying", head + "seed 1 seats 2\ndecisions a0\n", "not one the match allows"},
  };
  for (const Case& c : cases) {
    MatchModel out = probe;
    const std::string why = MatchHistory::Read(c.text, TestCards(), out);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    EXPECT_TRUE(out == probe) << c.name;  // left alone
  }
}

TEST(MatchHistory, ACopyThatDoesNotRecordKeepsNoDecisions) {
  MatchModel m(TestCards(), 2, 5);
  m.Start();
  ASSERT_TRUE(m.EndBuys());
  MatchModel copy = m;
  copy.SetRecording(false);
  EXPECT_TRUE(copy.Decisions().empty());
  ASSERT_TRUE(copy.EndBuys());
  EXPECT_TRUE(copy.Decisions().empty());
  EXPECT_EQ(m.Decisions(), (std::vector<Decision>{{DecisionKind::kEndBuys, -1}}));
}

}  // namespace
