// The rival that looks ahead, on the match model alone.
#include <gtest/gtest.h>

#include <vector>

#include "rules/LookaheadPolicy.h"
#include "rules/RuleFixture.h"

namespace {

using rulestest::Seated;

// Money first with short lists.
AiProfile ShortMoneyFirst() {
  AiProfile p;
  p.buyList = {5, 5, 5, 5, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  p.finish = true;
  return p;
}

// With the win in reach it takes it, whatever its lists say, and it makes the same choice again
// from the same seed; a copy of the match it looked at is left as it was.
TEST(LookaheadPolicy, TakesTheWinInReachAndIsDeterministicForItsSeed) {
  AiProfile silverOnly;
  silverOnly.buyList = {1, 1, 1, 1, 1, 1};
  const MatchModel m = Seated({{.deck = {0, 0, 0, 3, 3}, .hand = {2, 2, 2}, .resource = 9, .points = 25},
                               {.deck = {0, 0, 0, 0, 0}, .hand = {2, 2, 2}, .points = 28}},
                              Ask::kBuy);
  const MatchModel before = m;
  LookaheadPolicy a(0, {silverOnly, ShortMoneyFirst()}, 11);
  LookaheadPolicy b(0, {silverOnly, ShortMoneyFirst()}, 11);
  std::vector<int> options;
  m.BuyOptions(options);
  const int k = a.Choose(m);
  ASSERT_GE(k, 0);
  EXPECT_EQ(options[static_cast<size_t>(k)], 5);  // the crown: 25 + 6 wins at once
  EXPECT_EQ(b.Choose(m), k);
  EXPECT_TRUE(m == before);
  MatchModel played = m;
  const Decider::Taken taken = a.Act(played);
  EXPECT_EQ(taken.card, 5);
  a.Act(played);  // no buy left: the phase ends and the points count
  EXPECT_EQ(played.Winner(), 0);
}

}  // namespace
