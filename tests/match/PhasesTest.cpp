// The phases of a match, each run frame by frame on a dealt board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardTable.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_End.h"
#include "match/Kartova_Observer_Set.h"
#include "match/Kartova_Observer_Start.h"
#include "match/Kartova_Observer_Win.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Ids;
using testsupport::RunPhase;
using testsupport::TableFixture;

int Picture(const char* key, const int index) { return SystemContext::Instance().graphics.Get(key, index); }

// Effects start on the frame after they are queued; counts are taken after one more frame.
int SoundsOf(const std::string& key) {
  int n = 0;
  for (const auto& r : testdriver::Sounds())
    n += r.kind == testdriver::SoundRecord::Kind::Play && r.path == "data/sound/" + key + ".ogg" ? 1 : 0;
  return n;
}

// A left click at (x, y) spread over two frames, the phase running on both.
void ClickIn(TableFixture& t, PhaseBase& phase, const int x, const int y) {
  testdriver::SetMouse(x, y);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  phase.Update();
  testdriver::SetMouseButtons(0);
  t.Frame();
  phase.Update();
}

TEST(SetPhase, ChoosesUpToThreeOpponentsWithTheirLevels) {
  TableFixture t;
  Kartova_Observer_Set set(t.board.get());
  t.Frame();
  set.Update();
  EXPECT_FALSE(t.board->boardVisible);
  const auto face = [](const int i) { return i == 4 ? std::make_pair(342, 498) : std::make_pair(152 + 190 * (i % 2), 162 + 168 * (i / 2)); };
  const auto click = [&](const std::pair<int, int> p) { ClickIn(t, set, p.first, p.second); };
  const auto chosen = [&] {
    std::vector<std::pair<int, int>> v;
    for (const auto& s : set.slots) v.emplace_back(s->characterId, s->level);
    return v;
  };
  click(face(0));
  click(face(2));
  ClickIn(t, set, 668 + 1, 363 + 1);  // level 2 of the second slot, just inside
  ClickIn(t, set, 603, 170);          // exactly on the left edge of a level button: no hit
  click(face(4));
  ClickIn(t, set, 733 + 1, 564 + 1);  // the look-ahead level of the third slot
  EXPECT_EQ(chosen(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {5, 3}}));
  t.Frame();
  const int cancels = SoundsOf("cancel");
  click(face(1));  // a fourth: refused
  t.Frame();
  EXPECT_EQ(SoundsOf("cancel"), cancels + 1);
  EXPECT_EQ(chosen().size(), 3u);
  click(face(0));  // removing the first moves the others up with their levels
  EXPECT_EQ(chosen(), (std::vector<std::pair<int, int>>{{3, 2}, {5, 3}}));
  EXPECT_EQ(set.slots[0]->face.pos, (Vec2{585, 8}));
  EXPECT_EQ(set.slots[0]->marker.pos, (Vec2{668, 159}));
  click(face(2));  // character 3 again: it starts at the level last set
  click(face(2));
  EXPECT_EQ(chosen().back(), std::make_pair(3, 2));
  t.Frame();
  const int enters = SoundsOf("enter");
  ClickIn(t, set, 669, 364);  // the level it already has: nothing, no sound
  t.Frame();
  EXPECT_EQ(SoundsOf("enter"), enters);
  // Right click removes the last chosen.
  testdriver::SetMouseButtons(MOUSE_INPUT_RIGHT);
  t.Frame();
  set.Update();
  testdriver::SetMouseButtons(0);
  t.Frame();
  set.Update();
  EXPECT_EQ(chosen(), (std::vector<std::pair<int, int>>{{5, 3}}));
  ClickIn(t, set, 0, 492);  // the finishing button's corner
  EXPECT_EQ(RunPhase(t, set), 1);
  EXPECT_EQ(t.board->opponents, (std::vector<std::pair<int, int>>{{5, 3}}));
  EXPECT_TRUE(t.board->overlays.empty());
  EXPECT_EQ(set.NextScene(), PhaseId::Start);
  EXPECT_TRUE(t.board->matchStarted);
  EXPECT_EQ(t.board->background.handle, Picture("cg_b", 0));
  EXPECT_EQ(t.board->phaseBanner.handle, Picture("cg_ph", 2));
  const std::string music = testdriver::SoundPath(t.board->sound.CurrentMusic());
  EXPECT_TRUE(music == "data/sound/BGM/bgm_1.ogg" || music == "data/sound/BGM/bgm_2.ogg" ||
              music == "data/sound/BGM/bgm_3.ogg")
      << music;
}

TEST(StartPhase, DealsTenCardsAndAHandOfFiveToEveryPlayer) {
  TableFixture t;
  t.board->opponents = {{2, 1}, {4, 0}};
  t.board->matchStarted = true;  // players are drawn, so their turn banner runs out
  Kartova_Observer_Start start(t.board.get());
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  ASSERT_GT(RunPhase(t, start), 0);
  EXPECT_EQ(t.board->supply.Count(), 16);
  ASSERT_EQ(t.board->players.Count(), 3);
  for (const auto& p : t.board->players.players) {
    EXPECT_EQ(p->cardCount, 10);
    EXPECT_EQ(p->hand.Count(), 5);
    EXPECT_EQ(p->deck.Count(), 5);
    EXPECT_EQ(p->actions, 1);
    EXPECT_EQ(p->buys, 1);
    EXPECT_EQ(p->victoryPoints, 3);
    int resource = 0;
    for (const int id : Ids(p->hand)) resource += id == 0 ? 1 : 0;
    EXPECT_EQ(p->resource, resource);
  }
  EXPECT_EQ(t.board->players.players[1]->position, (Vec2{500, 150}));
  EXPECT_TRUE(t.board->players.players[0]->showZones);
  EXPECT_FALSE(t.board->players.players[1]->showZones);
  EXPECT_EQ(start.NextScene(), PhaseId::Act);
  EXPECT_EQ(t.board->phaseBanner.handle, Picture("cg_ph", 0));
}

// Every number of the table at the edge of int: read back into range, so the first hands add up
// without overflow (the sanitizer build turns an overflow into a failure).
TEST(StartPhase, AnExtremeTableStartsTheMatchWithCountsInRange) {
  std::string cards;
  for (int id = 0; id < 16; ++id)
    cards += std::to_string(id) + ",0," + (id % 2 == 0 ? "2147483647" : "-2147483648") +
             ",2147483647,2147483647,2147483647,2147483647,2147483647,2147483647\r\n";
  TableFixture t(cards);
  t.board->opponents = {{1, 0}, {2, 0}, {3, 0}};
  t.board->matchStarted = true;
  Kartova_Observer_Start start(t.board.get());
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  ASSERT_GT(RunPhase(t, start), 0);
  for (const auto& p : t.board->players.players) {
    EXPECT_EQ(p->hand.Count(), 5);
    EXPECT_EQ(p->resource, 5 * CardTable::kMaxCount);
    EXPECT_GE(p->victoryPoints, 0);
    EXPECT_LE(p->victoryPoints, 10 * CardTable::kMaxCount);
  }
}

class TurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Deal({{1, 0}, {2, 0}});
    p = t.board->players.players[0].get();
    testdriver::SetKey(testsupport::kLeftCtrl, true);  // slides and banners finish at once
    t.board->matchStarted = true;
  }
  TableFixture t;
  Kartova_Player* p = nullptr;
};

TEST_F(TurnTest, ActionsAddUpAndTheLastActionEndsThePhase) {
  t.SetZone(*p, kZoneHand, {6, 7, 0, 0});
  t.SetZone(*p, kZoneDeck, {0, 0, 3});
  p->resource = 2;
  t.Sync(Ask::kAction);
  Kartova_Observer_Act act(t.board.get());
  // Play card 6 (+1 card, +2 actions), then 7 (+2 resources, +1 buy), then pass.
  ClickIn(t, act, 200, 550);
  for (int i = 0; i < 30; ++i) RunPhase(t, act, 1);
  EXPECT_EQ(p->actions, 2);
  EXPECT_EQ(p->hand.Count(), 4);  // one played, one drawn
  EXPECT_EQ(p->resource, 3);      // the drawn 0 counts at once
  Kartova_Card* seven = nullptr;
  for (const auto& c : p->hand.Entries())
    if (c->record.id == 7) seven = c.get();
  ASSERT_NE(seven, nullptr);
  const int discards = SoundsOf("card_dis");
  ClickIn(t, act, static_cast<int>(seven->pos.x) + 10, 550);
  // With no action card left in hand the controller is offered nothing and the phase ends.
  EXPECT_GT(RunPhase(t, act), 0);
  EXPECT_EQ(p->actions, 1);
  EXPECT_EQ(p->buys, 2);
  EXPECT_EQ(p->resource, 5);
  t.Frame();
  EXPECT_EQ(SoundsOf("card_dis"), discards + 1);  // both slide together with one sound
  EXPECT_TRUE(p->playArea.Empty());
  EXPECT_EQ(Ids(p->discard), (std::vector<int>{6, 7}));
  EXPECT_EQ(act.NextScene(), PhaseId::Buy);
  EXPECT_EQ(t.board->phaseBanner.handle, Picture("cg_ph", 1));
}

TEST_F(TurnTest, NoActionCardInHandPassesStraightOn) {
  t.SetZone(*p, kZoneHand, {0, 0, 3});
  t.Sync(Ask::kAction);
  Kartova_Observer_Act act(t.board.get());
  const int discards = SoundsOf("card_dis");
  EXPECT_GT(RunPhase(t, act), 0);
  EXPECT_EQ(SoundsOf("card_dis"), discards);
}

TEST_F(TurnTest, BuyingUndoingAndWinningAtThirty) {
  t.SetZone(*p, kZoneHand, {0, 1, 2});
  p->resource = 6;
  p->buys = 2;
  p->victoryPoints = 26;
  t.Sync(Ask::kBuy);
  Kartova_Observer_Buy buy(t.board.get());
  // Card 4 (cost 5, 3 points) at (335, 40), then nothing affordable but card 0 and 1? Buy 0.
  ClickIn(t, buy, 350, 60);
  for (int i = 0; i < 30; ++i) RunPhase(t, buy, 1);
  EXPECT_EQ(p->resource, 1);
  EXPECT_EQ(p->buys, 1);
  EXPECT_EQ(p->cardCount, 14);  // ten dealt, three in hand and the purchase
  // The points wait for the phase's end; the panel says at once what they will add.
  EXPECT_EQ(p->victoryPoints, 26);
  EXPECT_EQ(p->pendingPoints, 3);
  EXPECT_EQ(p->pendingLabel.Text(), "+3");
  ClickIn(t, buy, 70, 60);  // card 0, cost 0
  for (int i = 0; i < 30; ++i) RunPhase(t, buy, 1);
  EXPECT_EQ(Ids(p->playArea), (std::vector<int>{4, 0}));
  EXPECT_EQ(t.board->supply.Count(), 16);
  for (int undo = 0; undo < 3; ++undo) {  // the third finds nothing to undo
    testdriver::SetMouseButtons(MOUSE_INPUT_RIGHT);
    t.Frame();
    buy.Update();
    testdriver::SetMouseButtons(0);
    for (int i = 0; i < 5; ++i) RunPhase(t, buy, 1);
  }
  EXPECT_TRUE(p->playArea.Empty());
  EXPECT_EQ(p->resource, 6);
  EXPECT_EQ(p->buys, 2);
  EXPECT_EQ(p->cardCount, 13);
  EXPECT_EQ(p->pendingPoints, 0);  // undone with its purchase
  EXPECT_FALSE(p->pendingLabel.Showing());
  t.Frame();
  EXPECT_EQ(SoundsOf("cancel"), 2);
  // 26 + 3 = 29: no win. Buy card 4 again and pass.
  ClickIn(t, buy, 350, 60);
  for (int i = 0; i < 30; ++i) RunPhase(t, buy, 1);
  ClickIn(t, buy, 50, 585);
  EXPECT_GT(RunPhase(t, buy), 0);
  EXPECT_EQ(p->victoryPoints, 29);
  EXPECT_EQ(p->pendingPoints, 0);  // counted now
  EXPECT_EQ(buy.NextScene(), PhaseId::End);
  EXPECT_TRUE(p->hand.Empty());
  EXPECT_EQ(p->discard.Count(), 4);  // the bought card first, then the hand
  EXPECT_EQ(Ids(p->discard)[0], 4);
}

// BackSpace held for six frames (about 100 ms) is one press: it undoes one purchase, not two.
TEST_F(TurnTest, AShortBackSpacePressUndoesOnePurchase) {
  t.SetZone(*p, kZoneHand, {0, 1, 2});
  p->resource = 6;
  p->buys = 2;
  t.Sync(Ask::kBuy);
  Kartova_Observer_Buy buy(t.board.get());
  for (const int x : {70, 70}) {  // card 0, cost 0, twice
    ClickIn(t, buy, x, 60);
    for (int i = 0; i < 30; ++i) RunPhase(t, buy, 1);
  }
  ASSERT_EQ(Ids(p->playArea), (std::vector<int>{0, 0}));
  testdriver::SetKey(testsupport::kBackSpace, true);
  for (int i = 0; i < 6; ++i) RunPhase(t, buy, 1);
  testdriver::SetKey(testsupport::kBackSpace, false);
  for (int i = 0; i < 10; ++i) RunPhase(t, buy, 1);
  EXPECT_EQ(Ids(p->playArea), (std::vector<int>{0}));
  EXPECT_EQ(p->buys, 1);
}

TEST_F(TurnTest, ThirtyPointsWinAtTheEndOfTheBuyPhase) {
  p->victoryPoints = 27;
  p->resource = 5;
  t.SetZone(*p, kZoneHand, {1, 1, 0});
  t.Sync(Ask::kBuy);
  Kartova_Observer_Buy buy(t.board.get());
  ClickIn(t, buy, 350, 60);
  for (int i = 0; i < 30; ++i) RunPhase(t, buy, 1);
  ClickIn(t, buy, 50, 585);
  EXPECT_GT(RunPhase(t, buy, 5), 0);
  EXPECT_EQ(p->victoryPoints, 30);
  EXPECT_EQ(p->hand.Count(), 3);  // the hand stays where it is
  EXPECT_EQ(buy.NextScene(), PhaseId::Win);
  EXPECT_EQ(t.board->phaseBanner.handle, 0);
}

TEST_F(TurnTest, TheEndPhaseDrawsTheNextHandAndWrapsTheTurn) {
  t.board->players.current = 2;
  Kartova_Player* last = t.board->players.players[2].get();
  t.SetZone(*last, kZoneDeck, {0, 0});
  t.SetZone(*last, kZoneDiscard, {0, 3, 3, 3, 3, 0});
  last->resource = 9;
  // The last player ended its buy phase: the rules draw its next hand and pass the turn.
  t.Sync(Ask::kBuy);
  t.board->model.EndBuys();
  Happening h;
  for (int i = 0; i < 2; ++i) t.board->TakeHappening(h);  // the buy phase's end, shown by the buy phase
  Kartova_Observer_End end(t.board.get());
  EXPECT_GT(RunPhase(t, end), 0);
  EXPECT_EQ(last->hand.Count(), 5);
  EXPECT_EQ(last->deck.Count() + last->hand.Count(), 8);
  int resource = 0;
  for (const int id : Ids(last->hand)) resource += id == 0 ? 1 : 0;
  EXPECT_EQ(last->resource, resource);
  EXPECT_EQ(t.board->players.current, 0);
  EXPECT_EQ(t.board->players.turn, 2);
  EXPECT_TRUE(p->showZones);
  EXPECT_FALSE(last->showZones);
  EXPECT_EQ(end.NextScene(), PhaseId::Act);
}

TEST_F(TurnTest, ALossHoldsTwoSecondsAWinUntilAConfirm) {
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  t.board->players.current = 1;  // a computer won
  {
    Kartova_Observer_Win win(t.board.get());
    int frames = 0;
    t.Frame();
    win.Update();
    ASSERT_NE(win.resultPicture, nullptr);
    EXPECT_EQ(win.resultPicture->handle, Picture("cg_w", 1));
    EXPECT_FALSE(t.board->humanWon);
    while (win.resultPicture != nullptr && frames < 500) {
      t.Frame(100);
      win.Update();
      ++frames;
    }
    EXPECT_EQ(frames, 22);  // the wait starts on the first of these; gone once past 2000 ms
    t.Frame();
    EXPECT_EQ(win.Update(), 0);  // then it waits for a confirm or a cancel
    testdriver::SetMouse(10, 10);
    testdriver::SetMouseButtons(MOUSE_INPUT_RIGHT);
    t.Frame();
    EXPECT_EQ(win.Update(), 0);
    testdriver::SetMouseButtons(0);
    t.Frame();
    EXPECT_EQ(win.Update(), 1);
  }
  t.board->players.current = 0;
  Kartova_Observer_Win win(t.board.get());
  t.Frame();
  win.Update();
  EXPECT_TRUE(t.board->humanWon);
  // The player's win stays, however long, with the hint, until a click.
  for (int i = 0; i < 100; ++i) {
    t.Frame(100);
    EXPECT_EQ(win.Update(), 0);
  }
  EXPECT_NE(win.resultPicture, nullptr);
  EXPECT_TRUE(win.nextHint.Showing());
  // Enter pressed and held: the press removes the picture, the phase ends when the key repeats.
  testdriver::SetKey(testsupport::kEnter, true);
  t.Frame();
  EXPECT_EQ(win.Update(), 0);
  EXPECT_EQ(win.resultPicture, nullptr);
  int frames = 0;
  while (frames < 100 && (t.Frame(), win.Update()) == 0) ++frames;
  EXPECT_EQ((frames + 1) * 16, KeyRepeat::kFirstDelayMs);
  testdriver::SetKey(testsupport::kEnter, false);
  EXPECT_EQ(win.NextScene(), PhaseId::Reward);
}

}  // namespace
