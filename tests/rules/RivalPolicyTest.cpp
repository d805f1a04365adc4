// The rivals' decisions on the match model: their lists, their rule lines and their chances.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "rules/RivalPolicy.h"
#include "rules/RuleFixture.h"

namespace {

using rulestest::Seated;

AiProfile Profile(std::vector<int> act, std::vector<int> buy) {
  AiProfile p;
  p.actList = std::move(act);
  p.buyList = std::move(buy);
  return p;
}

// The kind of the option a policy took, or -1 for a pass.
int Kind(const std::vector<int>& options, const int k, const std::vector<int8_t>* hand = nullptr) {
  if (k == RivalPolicy::kPass) return -1;
  const int option = options[static_cast<size_t>(k)];
  return hand != nullptr ? (*hand)[static_cast<size_t>(option)] : option;
}

TEST(RivalPolicy, FollowsItsListsAndUsesUpItsShoppingEntries) {
  RivalPolicy rival(Profile({12, 6}, {5, 1, 1}), 1);
  std::vector<int> options;
  // Action preference: the best card of the list that it holds.
  MatchModel m = Seated({{.hand = {6, 12, 1, 5, 0}}, {}}, Ask::kAction);
  m.ActionOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseAction(m, options), &m.Seat(0).hand), 12);
  m = Seated({{.hand = {0, 6}}, {}}, Ask::kAction);
  m.ActionOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseAction(m, options), &m.Seat(0).hand), 6);
  m = Seated({{.hand = {7}}, {}}, Ask::kAction);
  m.ActionOptions(options);
  EXPECT_EQ(rival.ChooseAction(m, options), RivalPolicy::kPass);  // nothing it wants
  // The shopping list: the earliest entry among the options is bought and used up.
  m = Seated({{.resource = 3}, {}}, Ask::kBuy);
  m.BuyOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseBuy(m, options)), 1);
  EXPECT_EQ(rival.buyList, (std::vector<int>{5, 1}));
  // The upgrade gives up a kind its list names, and is refused otherwise.
  m = Seated({{.hand = {10, 0}}, {}}, Ask::kAction);
  ASSERT_TRUE(m.PlayAction(0));
  m.UpgradeOptions(options);
  EXPECT_EQ(rival.ChooseUpgrade(m, options), RivalPolicy::kPass);
  RivalPolicy upgrader(Profile({}, {0}), 1);
  EXPECT_EQ(Kind(options, upgrader.ChooseUpgrade(m, options), &m.Seat(0).hand), 0);
}

TEST(RivalPolicy, ItsChancesComeFromItsSeedAlone) {
  std::vector<int> options = {1, 2, 3};
  const auto draws = [&](const uint32_t seed) {
    RivalPolicy rival(AiProfile{}, seed);
    std::vector<int> picks;
    for (int i = 0; i < 300; ++i) picks.push_back(rival.ChooseAtRandom(options));
    return picks;
  };
  const std::vector<int> picks = draws(3);
  EXPECT_EQ(picks, draws(3));
  EXPECT_NE(picks, draws(4));
  for (int k = 0; k < 3; ++k) EXPECT_GT(std::count(picks.begin(), picks.end(), k), 60) << k;
  options.clear();
  EXPECT_EQ(RivalPolicy(AiProfile{}, 3).ChooseAtRandom(options), RivalPolicy::kPass);
}

// The rule lines: what the rival buys with the rule and without it. It can afford every kind;
// its shopping list wants silver (1) first.
TEST(RivalPolicy, RuleLinesBuyVictoryCardsFirstAndObstructTheLeader) {
  struct Case {
    bool finish;
    int greenFrom;
    int points;                     // before this turn
    std::vector<int> boughtBefore;  // this turn, in the play area
    int expected;
    int lateBy = 0;
    int current = 0;                // of two seats: 1 moves last
  };
  const Case cases[] = {
      {false, -1, 29, {}, 1},   // no rule: the list
      {true, -1, 28, {}, 4},    // FINISH: the cheapest card that reaches 30 (3 points, not 6)
      {true, -1, 24, {}, 5},    // FINISH: only the crown reaches 30
      {true, -1, 23, {}, 1},    // FINISH: nothing reaches 30, the list
      {true, -1, 26, {4}, 3},   // FINISH counts this turn's purchases: 26 + 3 + 1
      {false, 20, 19, {}, 1},   // GREEN,20: below 20, the list
      {false, 20, 20, {}, 5},   // GREEN,20: from 20 on the card worth most
      {false, 20, 17, {4}, 5},  // GREEN counts this turn's purchases
      {false, 20, 21, {}, 1, 2, 1},  // LATE,2: moving last, from 22
      {false, 20, 22, {}, 5, 2, 1},
      {false, 20, 20, {}, 5, 2, 0},  // LATE,2 moving first: from 20 as ever
  };
  std::vector<int> options;
  for (const Case& c : cases) {
    AiProfile profile = Profile({}, {1, 1});
    profile.finish = c.finish;
    profile.greenFrom = c.greenFrom;
    profile.lateBy = c.lateBy;
    RivalPolicy rival(profile, 1);
    std::vector<rulestest::SeatSetup> seats(2);
    seats[static_cast<size_t>(c.current)] = {.playArea = c.boughtBefore, .buys = 2, .resource = 8, .points = c.points};
    MatchModel m = Seated(seats, Ask::kBuy, c.current);
    m.BuyOptions(options);
    EXPECT_EQ(Kind(options, rival.ChooseBuy(m, options)), c.expected) << c.finish << c.greenFrom << " at " << c.points;
  }
  // LEADER: the player with the most points, the first of them when tied.
  AiProfile leader;
  leader.targetLeader = true;
  RivalPolicy rival(leader, 1);
  for (const auto& [pointsA, pointsB, expected] : {std::tuple{10, 12, 2}, std::tuple{12, 10, 1}, std::tuple{11, 11, 1}}) {
    MatchModel m = Seated({{.hand = {13}}, {.points = pointsA}, {.points = pointsB}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    m.TargetOptions(options);
    EXPECT_EQ(Kind(options, rival.ChooseTarget(m, options)), expected) << pointsA << " against " << pointsB;
  }
}

// A reader weighs its deck: better money before worse, terminal actions in proportion, money when
// its list has nothing that fits, RACE watching everybody's points, and HOLD its seat and round.
TEST(RivalPolicy, AReaderBuysWhatItsDeckAndTheRaceCallFor) {
  struct Case {
    const char* what;
    std::vector<int> buy;
    std::vector<int> deck;  // besides the hand of five coppers
    int resource;
    int raceFrom;
    int otherPoints;
    int expected;
    std::vector<int> left;  // the shopping list afterwards
    int holdRounds = 0;
    bool movesLast = false;  // the second of two seats; the first otherwise
  };
  const std::vector<int> terminals = {7, 7, 11};
  const Case cases[] = {
      {"silver listed first, gold affordable", {1, 2}, {}, 7, -1, 0, 2, {1}},
      {"the list's order among actions stays", {12, 14}, {}, 6, -1, 0, 12, {14}},
      {"no room for another terminal", {11, 14}, terminals, 6, -1, 0, 14, {11}},
      {"a village makes room", {11}, {7, 6}, 6, -1, 0, 11, {}},
      {"nothing listed fits: gold", {5}, {}, 7, -1, 0, 2, {5}},
      {"nothing listed fits, 3 to spend: silver", {}, {}, 3, -1, 0, 1, {}},
      {"nothing listed fits, 2 to spend: nothing", {}, {}, 2, -1, 0, -1, {}},
      {"RACE: another player is near 30", {1}, {}, 5, 20, 21, 4, {1}},
      {"RACE: nobody is", {1}, {}, 5, 20, 19, 1, {}},
      {"HOLD,1 moving last in round 1: past the basket", {4, 1}, {}, 5, -1, 0, 1, {4}, 1, true},
      {"HOLD,1 moving first", {4, 1}, {}, 5, -1, 0, 4, {1}, 1, false},
      {"HOLD,0 moving last", {4, 1}, {}, 5, -1, 0, 4, {1}, 0, true},
  };
  std::vector<int> options;
  for (const Case& c : cases) {
    AiProfile profile = Profile({}, c.buy);
    profile.reads = true;
    profile.raceFrom = c.raceFrom;
    profile.holdRounds = c.holdRounds;
    RivalPolicy rival(profile, 1);
    std::vector<rulestest::SeatSetup> seats = {{.deck = c.deck, .hand = {0, 0, 0, 0, 0}, .resource = c.resource},
                                               {.points = c.otherPoints}};
    if (c.movesLast) std::swap(seats[0], seats[1]);
    MatchModel m = Seated(seats, Ask::kBuy, c.movesLast ? 1 : 0);
    m.BuyOptions(options);
    EXPECT_EQ(Kind(options, rival.ChooseBuy(m, options)), c.expected) << c.what;
    EXPECT_EQ(rival.buyList, c.left) << c.what;
  }
}

TEST(RivalPolicy, AReaderKeepsAnActionForItsTerminalAndTradesItsCheapestResource) {
  AiProfile profile = Profile({11, 14, 6}, {});
  profile.reads = true;
  RivalPolicy rival(profile, 1);
  std::vector<int> options;
  // One action: the card that gives one back goes first, though the list prefers the terminal.
  MatchModel m = Seated({{.hand = {11, 14, 0}}, {}}, Ask::kAction);
  m.ActionOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseAction(m, options), &m.Seat(0).hand), 14);
  // Two actions: the list's order.
  m = Seated({{.hand = {11, 14, 0}, .actions = 2}, {}}, Ask::kAction);
  m.ActionOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseAction(m, options), &m.Seat(0).hand), 11);
  // The upgrade trades copper before silver, whatever the list says.
  m = Seated({{.hand = {10, 1, 0}, .actions = 1}, {}}, Ask::kAction);
  ASSERT_TRUE(m.PlayAction(0));
  ASSERT_EQ(m.Awaiting(), Ask::kUpgrade);
  m.UpgradeOptions(options);
  EXPECT_EQ(Kind(options, rival.ChooseUpgrade(m, options), &m.Seat(0).hand), 0);
}

}  // namespace
