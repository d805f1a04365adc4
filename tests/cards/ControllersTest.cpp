// The human's mouse controller and the computer's list controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_AI_User.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"

namespace {

using testsupport::TableFixture;

std::vector<Kartova_Card*> Pointers(const Kartova_CardList& list) {
  std::vector<Kartova_Card*> v;
  for (const auto& c : list.Entries()) v.push_back(c.get());
  return v;
}

class HumanControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Deal({{1, 0}, {2, 0}});
    human = t.board->players.players[0].get();
    user = static_cast<Kartova_AI_User*>(human->controller.get());
    t.SetZone(*human, kZoneHand, {6, 7, 8});  // at x = 180, 240, 300, y = 500
  }
  // Points at (x, y) for a frame, optionally with the left button released on it, and asks.
  int Action(const int x, const int y, const bool click, Kartova_Card** out) {
    testdriver::SetMouse(x, y);
    if (click) {
      testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
      t.Frame();
      user->ChooseAction(Pointers(human->hand), 1, out);
      testdriver::SetMouseButtons(0);
    }
    t.Frame();
    return user->ChooseAction(Pointers(human->hand), 1, out);
  }
  TableFixture t;
  Kartova_Player* human = nullptr;
  Kartova_AI_User* user = nullptr;
  Kartova_Card* out = nullptr;
};

TEST_F(HumanControllerTest, MovingFromCardToCardLowersOneAndLiftsTheOther) {
  Kartova_Card* a = human->hand.Front();
  Kartova_Card* b = std::next(human->hand.Entries().begin())->get();
  EXPECT_EQ(Action(200, 550, false, &out), 0);
  EXPECT_EQ(a->pos.y, 495);
  EXPECT_EQ(user->raised, a);
  Action(260, 550, false, &out);
  EXPECT_EQ(a->pos.y, 500);
  EXPECT_EQ(b->pos.y, 495);
  EXPECT_EQ(out, nullptr);
  // Lifted, B is still hovered from 5 pixels above its lifted top to its unlifted bottom.
  for (const int y : {490, 586}) {
    Action(260, y, false, &out);
    EXPECT_EQ(user->raised, b) << y;
  }
  Action(260, 587, false, &out);
  EXPECT_EQ(user->raised, nullptr);
  EXPECT_EQ(b->pos.y, 500);
}

TEST_F(HumanControllerTest, ClicksTakeACardPassOrDoNothing) {
  EXPECT_EQ(Action(100, 300, true, &out), 0);  // empty table: no decision
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(Action(310, 550, true, &out), 0);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->record.id, 8);
  EXPECT_EQ(out->pos.y, 500);  // dropped back when taken
  Action(200, 550, false, &out);  // lift a card, then click the pass area
  EXPECT_EQ(Action(50, 585, true, &out), 1);
  EXPECT_EQ(human->hand.Front()->pos.y, 500);
  EXPECT_EQ(user->ChooseAction({}, 1, &out), 1);  // nothing to play: a pass
}

TEST_F(HumanControllerTest, RightClickInTheBuyChoiceUndoesEvenWithNothingAffordable) {
  testdriver::SetMouse(400, 300);
  testdriver::SetMouseButtons(MOUSE_INPUT_RIGHT);
  t.Frame();
  EXPECT_EQ(user->ChooseBuy({}, 1, &out), 0);
  testdriver::SetMouseButtons(0);
  t.Frame();
  EXPECT_EQ(user->ChooseBuy({}, 1, &out), 2);
}

TEST_F(HumanControllerTest, ATargetIsChosenStrictlyInsideItsPanel) {
  std::vector<Kartova_Player*> others = {t.board->players.players[1].get(), t.board->players.players[2].get()};
  Kartova_Player* chosen = nullptr;
  struct Case {
    int x, y;
    int expected;  // index into others, -1 none
  };
  for (const Case& c : {Case{500, 200, -1}, Case{650, 150, -1}, Case{501, 151, 0}, Case{799, 299, 0}, Case{650, 300, -1},
                        Case{650, 301, 1}}) {
    testdriver::SetMouse(c.x, c.y);
    testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
    t.Frame();
    testdriver::SetMouseButtons(0);
    t.Frame();
    EXPECT_EQ(user->ChooseTarget(others, 1, &chosen), 0);
    EXPECT_EQ(chosen, c.expected < 0 ? nullptr : others[static_cast<size_t>(c.expected)]) << c.x << "," << c.y;
  }
}

TEST(ComputerController, FollowsItsListsAndChance) {
  TableFixture t(testsupport::kTestCards,
                 "1,0,ACT,12,6\r\n1,0,BUY,5,1,1\r\n1,1,BUY,9\r\n1,1,BUY,4,0\r\n");
  t.Deal();
  t.SetZone(*t.board->players.players[0], kZoneHand, {6, 12, 1, 5, 0});
  const std::vector<Kartova_Card*> hand = Pointers(t.board->players.players[0]->hand);
  Kartova_Card* out = nullptr;

  Kartova_AI_CPU cpu(1, 0);
  // Action preference: the best card of the list that it holds.
  EXPECT_EQ(cpu.ChooseAction(hand, 1, &out), 0);
  EXPECT_EQ(out->record.id, 12);
  EXPECT_EQ(cpu.ChooseAction({hand[0]}, 1, &out), 0);
  EXPECT_EQ(out->record.id, 6);
  EXPECT_EQ(cpu.ChooseAction({hand[2]}, 1, &out), 1);  // nothing it wants
  EXPECT_EQ(out, nullptr);
  // The shopping list: the earliest entry among the candidates is bought and used up.
  EXPECT_EQ(cpu.ChooseBuy({hand[2], hand[4]}, 1, &out), 0);  // cards 1 and 0 offered
  EXPECT_EQ(out->record.id, 1);
  EXPECT_EQ(cpu.buyList, (std::vector<int>{5, 1}));
  EXPECT_EQ(cpu.ChooseUpgrade({hand[4]}, 1, &out), 1);  // no entry names card 0
  EXPECT_EQ(cpu.ChooseBuy({}, 1, &out), 1);

  // A later line of the same key and kind replaced the list; a missing key gives empty lists.
  EXPECT_EQ(Kartova_AI_CPU(1, 1).buyList, (std::vector<int>{4, 0}));
  EXPECT_TRUE(Kartova_AI_CPU(5, 2).actList.empty());

  // Discards and targets by GetRand: every candidate comes up, in the order the seed gives.
  testdriver::SeedRand(3);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(cpu.ChooseDiscard(hand, 0, &out), 0);
    ++seen[static_cast<size_t>(std::find(hand.begin(), hand.end(), out) - hand.begin())];
  }
  for (const int n : seen) EXPECT_GT(n, 20);
  testdriver::SeedRand(3);
  std::vector<Kartova_Card*> again;
  for (int i = 0; i < 5; ++i) {
    cpu.ChooseDiscard(hand, 0, &out);
    again.push_back(out);
  }
  testdriver::SeedRand(3);
  for (int i = 0; i < 5; ++i) {
    cpu.ChooseDiscard(hand, 0, &out);
    EXPECT_EQ(out, again[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(cpu.ChooseDiscard({}, 0, &out), 1);
  EXPECT_EQ(cpu.ChooseAction(hand, 7, &out), 1);  // an unknown mode chooses nothing
  Kartova_Player* target = nullptr;
  EXPECT_EQ(cpu.ChooseTarget({}, 1, &target), 1);
}

}  // namespace

namespace {

// The rule lines of the rival table, each on a small table: what the rival buys or obstructs
// with the rule and without it. Supply kinds offered: 3 (1 point, cost 2), 4 (3 points, cost 5),
// 5 (6 points, cost 8) and 1 (silver); the shopping list wants silver first.
TEST(ComputerController, RuleLinesBuyVictoryCardsFirstAndObstructTheLeader) {
  TableFixture t(testsupport::kTestCards,
                 "1,0,BUY,1,1\r\n"
                 "1,1,BUY,1,1\r\n1,1,FINISH\r\n"
                 "1,2,BUY,1,1\r\n1,2,GREEN,20\r\n"
                 "2,0,BUY,1,1\r\n2,0,LEADER\r\n"
                 "2,1,BUY,1,1\r\n2,1,GREEN,200\r\n2,1,FINISH,3\r\n2,1,PASS\r\n");
  t.Deal({{2, 0}, {3, 0}});
  Kartova_Player& self = *t.board->players.players[0];
  std::vector<Kartova_Card*> offered;
  for (const auto& c : t.board->supply.Entries())
    if (c->record.id == 1 || (c->record.id >= 3 && c->record.id <= 5)) offered.push_back(c.get());
  const struct {
    int character, level;
    int points;                    // the rival's points before this turn
    std::vector<int> boughtBefore; // cards bought earlier this turn (in the play area)
    int expected;                  // the card bought
  } cases[] = {
      {1, 0, 29, {}, 1},      // no rule: the list
      {1, 1, 28, {}, 4},      // FINISH: the cheapest card that reaches 30 (3 points, not 6)
      {1, 1, 24, {}, 5},      // FINISH: only the crown reaches 30
      {1, 1, 23, {}, 1},      // FINISH: nothing reaches 30, the list
      {1, 1, 26, {4}, 3},     // FINISH counts this turn's purchases: 26 + 3 + 1
      {1, 2, 19, {}, 1},      // GREEN,20: below 20, the list
      {1, 2, 20, {}, 5},      // GREEN,20: from 20 on the card worth most
      {1, 2, 17, {4}, 5},     // GREEN counts this turn's purchases
      {2, 1, 29, {}, 1},      // bad or unknown rule lines are ignored
  };
  for (const auto& c : cases) {
    self.victoryPoints = c.points;
    t.SetZone(self, kZonePlayArea, c.boughtBefore);
    Kartova_AI_CPU cpu(c.character, c.level, &self);
    Kartova_Card* out = nullptr;
    ASSERT_EQ(cpu.ChooseBuy(offered, 1, &out), 0) << c.character << ":" << c.level << " at " << c.points;
    EXPECT_EQ(out->record.id, c.expected) << c.character << ":" << c.level << " at " << c.points;
  }
  // Without an owner the rules have nothing to read: the list decides.
  Kartova_AI_CPU ownerless(1, 1);
  Kartova_Card* out = nullptr;
  self.victoryPoints = 29;
  ASSERT_EQ(ownerless.ChooseBuy(offered, 1, &out), 0);
  EXPECT_EQ(out->record.id, 1);

  // LEADER: the player with the most points, the first of them when tied; no GetRand drawn.
  Kartova_Player& a = *t.board->players.players[1];
  Kartova_Player& b = *t.board->players.players[2];
  const std::vector<Kartova_Player*> others = {&a, &b};
  Kartova_AI_CPU leader(2, 0, &self);
  Kartova_Player* target = nullptr;
  for (const auto& [pointsA, pointsB, expected] :
       {std::tuple{10, 12, &b}, std::tuple{12, 10, &a}, std::tuple{11, 11, &a}}) {
    a.victoryPoints = pointsA;
    b.victoryPoints = pointsB;
    EXPECT_EQ(leader.ChooseTarget(others, 1, &target), 0);
    EXPECT_EQ(target, expected) << pointsA << " against " << pointsB;
  }
}

}  // namespace
