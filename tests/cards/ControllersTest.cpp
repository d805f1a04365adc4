// The human's mouse controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// E and a pad's Y end the action and the buy phase as the phase banner does.
TEST_F(HumanControllerTest, EOrAPadsYEndsThePhase) {
  for (const int key : {KEY_INPUT_E, KEY_INPUT_PAD_Y}) {
    testdriver::SetKey(key, true);
    t.Frame();
    EXPECT_EQ(user->ChooseAction(Pointers(human->hand), 1, &out), 1) << key;
    EXPECT_EQ(user->ChooseBuy(Pointers(t.board->supply), 1, &out), 1) << key;
    testdriver::SetKey(key, false);
    t.Frame();
    EXPECT_EQ(user->ChooseBuy(Pointers(t.board->supply), 1, &out), 0) << key;  // pressed once, acts once
  }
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

}  // namespace
