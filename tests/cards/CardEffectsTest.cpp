// The six card effects, each run in a queue as the action phase runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardEffectFactory.h"
#include "cards/EventQueue.h"
#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_Label.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Ids;
using testsupport::TableFixture;

class CardEffectsTest : public ::testing::Test {
 protected:
  void Seat(const std::vector<std::pair<int, int>>& opponents) {
    t.Deal(opponents);
    testdriver::SetKey(testsupport::kLeftCtrl, true);  // slides finish at once
    t.board->matchStarted = true;
  }
  Kartova_Player& P(const int i) { return *t.board->players.players[static_cast<size_t>(i)]; }
  // Player i plays cardId (put in front of its hand) by the rules, as the action phase would,
  // and the effect is queued for the table to show.
  void Begin(const int cardId, const int i) {
    Kartova_Player& p = P(i);
    t.board->players.current = i;
    std::vector<int> hand = Ids(p.hand);
    hand.insert(hand.begin(), cardId);
    t.SetZone(p, kZoneHand, hand);
    t.Sync(Ask::kAction);
    ASSERT_TRUE(t.board->model.PlayAction(0));
    Happening played;
    t.board->TakeHappening(played);
    p.playArea.PushBack(p.hand.TakeAt(0));
    q.Clear();
    q.Push(CreateCardEffect(t.board.get(), cardId, &p));
  }
  // Shows the effect to its end; the frames it took (-1 if it never ended).
  int Finish() {
    for (int frame = 1; frame < 400; ++frame) {
      t.Frame();
      const int r = q.Run();
      t.board->Draw();
      if (r == 1) return frame;
    }
    return -1;
  }
  int Run(const int cardId, const int i) {
    Begin(cardId, i);
    return Finish();
  }
  int Plays(const std::string& key) const {
    int n = 0;
    for (const auto& r : testdriver::Sounds())
      n += r.kind == testdriver::SoundRecord::Kind::Play && r.path == "data/sound/" + key + ".ogg" ? 1 : 0;
    return n;
  }
  TableFixture t;
  EventQueue q;
};

TEST_F(CardEffectsTest, RankDrawGivesOneMoreForEveryPlayerAhead) {
  Seat({{1, 0}, {2, 0}, {3, 0}});
  const int points[] = {5, 9, 12, 20};
  for (int i = 0; i < 4; ++i) P(i).victoryPoints = points[i];
  struct Case {
    int player, gain;
  };
  for (const Case c : {Case{3, 1}, Case{0, 4}}) {
    Kartova_Player& p = P(c.player);
    t.SetZone(p, kZoneHand, {});
    t.SetZone(p, kZoneDeck, {3, 3, 3, 3, 3});
    p.resource = 0;
    EXPECT_GT(Run(8, c.player), 0);
    EXPECT_EQ(p.resource, c.gain);
    EXPECT_EQ(p.hand.Count(), c.gain);
  }
}

TEST_F(CardEffectsTest, DisVicDrawSwapsVictoryCardsForNewDraws) {
  Seat({});
  Kartova_Player& p = P(0);
  t.SetZone(p, kZoneHand, {0, 3, 1, 4});
  t.SetZone(p, kZoneDeck, {0, 0, 0});
  t.SetZone(p, kZoneDiscard, {});
  EXPECT_GT(Run(9, 0), 0);
  EXPECT_EQ(Ids(p.discard), (std::vector<int>{3, 4}));
  EXPECT_EQ(Ids(p.hand), (std::vector<int>{0, 1, 0, 0}));
  t.Frame();
  EXPECT_EQ(Plays("card_dis"), 1);
  // Without victory cards the hand is only re-laid out: no sound, no draw.
  testdriver::ClearSounds();
  t.SetZone(p, kZoneHand, {0, 1});
  EXPECT_GT(Run(9, 0), 0);
  t.Frame();
  EXPECT_EQ(Plays("card_dis"), 0);
  EXPECT_EQ(p.hand.Count(), 2);
}

TEST_F(CardEffectsTest, ResUpTradesAResourceCardForTheNextKind) {
  Seat({{1, 0}});
  Kartova_Player& human = P(0);
  t.SetZone(human, kZoneHand, {2, 2});  // only the best kind: nothing to upgrade
  EXPECT_GT(Run(10, 0), 0);
  EXPECT_EQ(Ids(human.hand), (std::vector<int>{2, 2}));

  // A computer upgrades the earliest resource card its shopping list names.
  Kartova_Player& cpu = P(1);
  static_cast<Kartova_AI_CPU*>(cpu.controller.get())->policy.buyList = {5, 0};
  t.SetZone(cpu, kZoneHand, {3, 0, 1});
  t.SetZone(cpu, kZoneDiscard, {});
  cpu.resource = 3;
  EXPECT_GT(Run(10, 1), 0);
  EXPECT_EQ(Ids(cpu.hand), (std::vector<int>{3, 1}));
  EXPECT_EQ(Ids(cpu.discard), (std::vector<int>{1}));
  EXPECT_EQ(cpu.resource, 2);  // the card's resource is gone for this turn
  t.Frame();
  EXPECT_EQ(Plays("card_buy"), 1);
}

// The player's trade waits for a click: a prompt says so and only the tradeable cards are
// framed; both go once the card is chosen.
TEST_F(CardEffectsTest, ResUpSaysWhatItWaitsForAndFramesTheTradeableCards) {
  Seat({{1, 0}});
  Kartova_Player& human = P(0);
  t.SetZone(human, kZoneHand, {0, 3, 1});
  t.SetZone(human, kZoneDiscard, {});
  const size_t overlaysBefore = t.board->overlays.size();
  Begin(10, 0);
  for (int frame = 0; frame < 5; ++frame) {
    t.Frame();
    ASSERT_EQ(q.Run(), 0);
    t.board->Draw();
  }
  ASSERT_EQ(t.board->overlays.size(), overlaysBefore + 1);
  const auto* prompt = dynamic_cast<const Kartova_Label*>(t.board->overlays.back());
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->Showing());
  std::vector<bool> framed;
  for (int i = 0; i < human.hand.Count(); ++i) framed.push_back(human.hand.At(i)->highlighted);
  EXPECT_EQ(framed, (std::vector<bool>{true, false, true}));
  const Kartova_Card* silver = human.hand.At(2);
  testdriver::SetMouse(static_cast<int>(silver->pos.x + silver->size.x / 2), static_cast<int>(silver->pos.y + 40));
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  q.Run();
  testdriver::SetMouseButtons(0);
  EXPECT_GT(Finish(), 0);
  EXPECT_EQ(Ids(human.hand), (std::vector<int>{0, 3}));
  EXPECT_EQ(t.board->overlays.size(), overlaysBefore);
  for (int i = 0; i < human.hand.Count(); ++i) EXPECT_FALSE(human.hand.At(i)->highlighted);
}

TEST_F(CardEffectsTest, ObstructAllTakesOneRandomCardFromEveryOtherPlayer) {
  Seat({{1, 0}, {2, 0}, {3, 0}});
  for (int i = 0; i < 4; ++i) t.SetZone(P(i), kZoneHand, {0, 0, 3, 3, 3});
  EXPECT_GT(Run(12, 1), 0);  // a computer plays it; the human is next
  for (const int i : {0, 2, 3}) EXPECT_EQ(P(i).hand.Count(), 4) << i;
  EXPECT_EQ(P(1).hand.Count(), 5);
  EXPECT_TRUE(t.board->overlays.empty());  // the cut-in is gone with the effect
  EXPECT_TRUE(P(1).showDetail);
  EXPECT_TRUE(P(1).showZones);
  for (const int i : {0, 2, 3}) EXPECT_FALSE(P(i).showZones) << i;
  // A victim with an empty hand ends it: the players after it are spared.
  t.SetZone(P(2), kZoneHand, {});
  EXPECT_GT(Run(12, 1), 0);
  EXPECT_EQ(P(3).hand.Count(), 4);
}

TEST_F(CardEffectsTest, ObstructAllAloneAtTheTableHurtsNobody) {
  Seat({});
  t.SetZone(P(0), kZoneHand, {0, 3});
  EXPECT_GT(Run(12, 0), 0);
  EXPECT_EQ(P(0).hand.Count(), 2);
  EXPECT_TRUE(P(0).discard.Empty());
  EXPECT_TRUE(t.board->overlays.empty());
}

TEST_F(CardEffectsTest, ObstructOneEmptiesAShortHandAndObstructResDrawTakesAResource) {
  Seat({{4, 0}});
  // The human plays 13 against the computer: the target is clicked on its panel.
  t.SetZone(P(1), kZoneHand, {0, 3});
  Begin(13, 0);
  t.Frame();
  q.Run();
  t.board->Draw();
  ASSERT_EQ(t.board->overlays.size(), 1u);  // the cut-in, with its layers while choosing
  testdriver::SetMouse(650, 225);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  t.Frame();
  q.Run();
  testdriver::SetMouseButtons(0);
  EXPECT_GT(Finish(), 0);
  EXPECT_TRUE(P(1).hand.Empty());  // both discarded; the third loss finds the hand empty
  EXPECT_EQ(Ids(P(1).discard).size(), 2u);

  // Card 15 against a hand without resource cards takes nothing.
  t.SetZone(P(0), kZoneHand, {3, 4});
  t.SetZone(P(0), kZoneDiscard, {});
  P(1).resource = 0;
  EXPECT_GT(Run(15, 1), 0);
  EXPECT_EQ(P(0).hand.Count(), 2);
  EXPECT_EQ(P(1).resource, 0);
  // And against a resource card: its value moves to the owner.
  t.SetZone(P(0), kZoneHand, {3, 1});
  P(0).resource = 2;
  EXPECT_GT(Run(15, 1), 0);
  EXPECT_EQ(Ids(P(0).hand), (std::vector<int>{3}));
  EXPECT_EQ(P(0).resource, 0);
  EXPECT_EQ(P(1).resource, 2);
}

}  // namespace
