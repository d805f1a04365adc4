// The rules of a match on the model alone: no kit, no pictures, no sounds.
#include <gtest/gtest.h>

#include <vector>

#include "rules/MatchFile.h"
#include "rules/MatchModel.h"
#include "rules/RuleFixture.h"

namespace {

using rulestest::CardsOf;
using rulestest::Count;
using rulestest::Ids;
using rulestest::SeatSetup;
using rulestest::Seated;
using rulestest::TestCards;
using H = HappeningKind;

TEST(MatchModel, TheDealGivesTenCardsAndAHandOfFiveAndTheFirstTurnWaitsToBuy) {
  for (int seats = 1; seats <= 4; ++seats) {
    MatchModel m(TestCards(), seats, 99);
    m.Start();
    ASSERT_EQ(m.Check(), "");
    for (int s = 0; s < seats; ++s) {
      const SeatState& p = m.Seat(s);
      EXPECT_EQ(p.hand.size(), 5u);
      EXPECT_EQ(p.deck.size(), 5u);
      EXPECT_EQ(p.owned, 10);
      EXPECT_EQ(p.points, 3);
      int coppers = 0;
      for (const int8_t id : p.hand) coppers += id == 0;
      EXPECT_EQ(p.resource, coppers);
    }
    EXPECT_EQ(Count(m, H::kDealt), 10 * seats);
    EXPECT_EQ(Count(m, H::kTurnBegins), 1);
    // A starting hand holds no action card: the action phase ends at once.
    EXPECT_EQ(m.Awaiting(), Ask::kBuy);
    EXPECT_EQ(m.Happenings().back().kind, H::kActionsEnded);
  }
}

TEST(MatchModel, PlayingAddsTheNumbersDrawsAndEndsWhenActionsRunOut) {
  MatchModel m = Seated({{.deck = {3, 0}, .hand = {6, 7, 0}, .resource = 1}}, Ask::kAction);
  ASSERT_TRUE(m.PlayAction(0));  // 6: +1 card +2 actions
  EXPECT_EQ(Ids(m.Seat(0).hand), (std::vector<int>{7, 0, 0}));
  EXPECT_EQ(m.Seat(0).actions, 2);
  EXPECT_EQ(m.Seat(0).resource, 2);  // the drawn 0 counts at once
  EXPECT_FALSE(m.PlayAction(1));     // not an action card
  ASSERT_TRUE(m.PlayAction(0));      // 7: +2 resources +1 buy
  EXPECT_EQ(m.Seat(0).buys, 2);
  EXPECT_EQ(m.Seat(0).resource, 4);
  // No action card left: the phase ends and the played cards go to the discard pile.
  EXPECT_EQ(m.Awaiting(), Ask::kBuy);
  EXPECT_EQ(Ids(m.Seat(0).discard), (std::vector<int>{6, 7}));
  EXPECT_TRUE(m.Seat(0).playArea.empty());
}

TEST(MatchModel, ADrawReshufflesTheDiscardPileAndStopsWhenBothAreEmpty) {
  MatchModel m = Seated({{.deck = {0}, .hand = {11}, .discard = {3, 3}}}, Ask::kAction);
  ASSERT_TRUE(m.PlayAction(0));  // 11: +3 cards, only three there
  EXPECT_EQ(m.Seat(0).hand.size(), 3u);
  EXPECT_EQ(Count(m, H::kReshuffled), 1);
  EXPECT_EQ(Count(m, H::kDrew), 3);
  m = Seated({{.deck = {0}, .hand = {11, 11}}}, Ask::kAction);
  ASSERT_TRUE(m.PlayAction(0));
  EXPECT_EQ(Count(m, H::kDrew), 1);  // the cards still owed are not drawn
  EXPECT_EQ(Count(m, H::kReshuffled), 0);
  EXPECT_EQ(m.Happenings().back().kind, H::kActionsEnded);
}

TEST(MatchModel, BuyingUndoingAndWinningAtThirty) {
  MatchModel m = Seated({{.hand = {0, 1, 2}, .buys = 2, .resource = 6, .points = 26}, {.deck = {0, 0, 0, 0, 0}}},
                       Ask::kBuy);
  EXPECT_FALSE(m.Buy(5));  // costs 8
  ASSERT_TRUE(m.Buy(4));
  ASSERT_TRUE(m.Buy(0));
  EXPECT_FALSE(m.Buy(0));  // no buy left
  EXPECT_EQ(Ids(m.Seat(0).playArea), (std::vector<int>{4, 0}));
  for (int undo = 0; undo < 3; ++undo) EXPECT_TRUE(m.UndoBuy());  // the third finds nothing
  EXPECT_EQ(m.Seat(0).resource, 6);
  EXPECT_EQ(m.Seat(0).buys, 2);
  EXPECT_EQ(m.Seat(0).owned, 3);
  EXPECT_EQ(Count(m, H::kBuyUndone), 2);
  // 26 + 3 = 29: no win; the turn passes and the next hand is drawn.
  ASSERT_TRUE(m.Buy(4));
  ASSERT_TRUE(m.EndBuys());
  EXPECT_EQ(m.Seat(0).points, 29);
  EXPECT_EQ(m.Current(), 1);
  EXPECT_EQ(m.Seat(0).hand.size(), 4u);  // three in hand and the bought card, reshuffled
  EXPECT_EQ(m.Seat(0).resource, 6);
  EXPECT_EQ(m.Seat(0).buys, 1);
  // Seat 1 passes; the turn wraps to seat 0, which buys a 3-point card and wins at 32.
  ASSERT_TRUE(m.EndBuys());
  EXPECT_EQ(m.Turn(), 2);
  ASSERT_TRUE(m.Buy(4));
  ASSERT_TRUE(m.EndBuys());
  EXPECT_EQ(m.Phase(), MatchPhase::kOver);
  EXPECT_EQ(m.Winner(), 0);
  EXPECT_EQ(m.Awaiting(), Ask::kNothing);
  EXPECT_EQ(m.Seat(0).hand.size(), 4u);  // the hand stays where it is
  EXPECT_FALSE(m.EndBuys());
}

// The six effects, each from a table of hand-made seats: what the owner and its victims hold after.
TEST(MatchModel, CardEffects) {
  // Rank draw: one resource and one card for every player ahead, plus one.
  {
    MatchModel m = Seated({{.deck = {3, 3, 3, 3, 3}, .hand = {8}, .points = 5},
                          {.points = 9},
                          {.points = 12},
                          {.points = 5}},
                         Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    EXPECT_EQ(m.Seat(0).resource, 3);
    EXPECT_EQ(m.Seat(0).hand.size(), 3u);
  }
  // Swapping victories: every victory card in hand goes, as many are drawn.
  {
    MatchModel m = Seated({{.deck = {0, 0, 0}, .hand = {9, 0, 3, 1, 4}}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    EXPECT_EQ(Ids(m.Seat(0).hand), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(CardsOf(m, H::kDiscarded), (std::vector<int>{3, 4}));
  }
  // Upgrade: a copper becomes a silver in the discard pile; its resource is gone this turn.
  {
    MatchModel m = Seated({{.hand = {10, 3, 0, 1, 2}, .resource = 6}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    ASSERT_EQ(m.Awaiting(), Ask::kUpgrade);
    std::vector<int> options;
    m.UpgradeOptions(options);
    EXPECT_EQ(options, (std::vector<int>{1, 2}));  // the gold has no better kind
    ASSERT_TRUE(m.ChooseUpgrade(1));
    EXPECT_EQ(Ids(m.Seat(0).hand), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Ids(m.Seat(0).discard), (std::vector<int>{1, 10}));
    EXPECT_EQ(m.Seat(0).resource, 5);
    EXPECT_EQ(m.Seat(0).owned, 5);
    // Only golds: nothing to trade, nothing asked.
    m = Seated({{.hand = {10, 2, 2}}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    EXPECT_EQ(m.Awaiting(), Ask::kBuy);
  }
  // Obstruct all: one random card from every other player, in turn order after the owner; an
  // empty hand spares the players after it.
  {
    MatchModel m = Seated({{.hand = {0, 0, 3}}, {.hand = {12}}, {.hand = {0, 3}}, {.hand = {3}}}, Ask::kAction, 1);
    ASSERT_TRUE(m.PlayAction(0));
    for (const int s : {0, 2, 3}) EXPECT_EQ(m.Seat(s).discard.size(), 1u) << s;
    m = Seated({{.hand = {0}}, {.hand = {12}}, {}, {.hand = {3}}}, Ask::kAction, 1);
    ASSERT_TRUE(m.PlayAction(0));
    EXPECT_EQ(m.Seat(3).hand.size(), 1u);
    EXPECT_EQ(Count(m, H::kSpared), 1);
    m = Seated({{.hand = {12, 0}}}, Ask::kAction);  // alone: nobody is hurt
    ASSERT_TRUE(m.PlayAction(0));
    EXPECT_EQ(m.Seat(0).hand.size(), 1u);
  }
  // Obstruct one: three random cards from the chosen player, fewer when its hand runs out.
  {
    MatchModel m = Seated({{.hand = {13}}, {.hand = {0, 0, 3, 3}}, {.hand = {0, 3}}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    ASSERT_EQ(m.Awaiting(), Ask::kTarget);
    EXPECT_FALSE(m.ChooseTarget(0));  // never the owner
    ASSERT_TRUE(m.ChooseTarget(2));
    EXPECT_TRUE(m.Seat(2).hand.empty());
    EXPECT_EQ(m.Seat(1).hand.size(), 4u);
    EXPECT_EQ(Count(m, H::kLost), 2);
  }
  // Obstruct a resource: the victim loses a resource card and the owner gains its worth; a
  // victim without one is spared.
  {
    MatchModel m = Seated({{.hand = {15}}, {.hand = {3, 2, 3}, .resource = 3}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    ASSERT_TRUE(m.ChooseTarget(1));
    EXPECT_EQ(Ids(m.Seat(1).hand), (std::vector<int>{3, 3}));
    EXPECT_EQ(m.Seat(1).resource, 0);
    EXPECT_EQ(m.Seat(0).resource, 3);
    m = Seated({{.hand = {15}}, {.hand = {3}}}, Ask::kAction);
    ASSERT_TRUE(m.PlayAction(0));
    ASSERT_TRUE(m.ChooseTarget(1));
    EXPECT_EQ(Count(m, H::kSpared), 1);
    EXPECT_EQ(m.Seat(0).resource, 0);
  }
}

// A copy plays on exactly as the original, and a kept match reads back to the same state.
TEST(MatchModel, CopiesAndKeptMatchesPlayOnAsTheOriginal) {
  MatchModel m(TestCards(), 3, 4242);
  m.Start();
  // Passes every action phase and buys the dearest card it can, a plain rival of its own.
  const auto playOn = [](MatchModel& x) {
    std::vector<int> options;
    for (int step = 0; step < 1000 && x.Phase() != MatchPhase::kOver; ++step) {
      if (x.Awaiting() == Ask::kAction) {
        x.EndActions();
        continue;
      }
      x.BuyOptions(options);
      if (!options.empty() && x.Seat(x.Current()).playArea.empty()) x.Buy(options.back());
      else x.EndBuys();
    }
  };
  MatchModel copy = m;
  MatchModel read;
  ASSERT_EQ(MatchFile::Read(MatchFile::Write(m), TestCards(), read), "");
  EXPECT_TRUE(read == m);
  playOn(m);
  playOn(copy);
  playOn(read);
  EXPECT_TRUE(copy == m);
  EXPECT_TRUE(read == m);
  EXPECT_EQ(m.Check(), "");
}

TEST(MatchFile, RefusesDamagedText) {
  MatchModel m(TestCards(), 2, 1);
  m.Start();
  const std::string good = MatchFile::Write(m);
  struct Case {
    const char* name;
    std::string text;
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const Case cases[] = {
      {"empty", ""},
      {"another version", replaced("velmora-match 1", "velmora-match 2")},
      {"five seats", replaced("match 2", "match 5")},
      {"a card out of range", replaced("hand ", "hand 16 ")},
      {"owned against the zones", replaced("hand ", "hand 0 ")},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a word that is no number", replaced("seat 1", "seat x")},
      // Each number in range, the whole not a match: the table would act on a card not there.
      {"a victim asked with no card to aim", replaced("match 2 0 1 1 2 -1 -1", "match 2 0 1 0 3 -1 -1")},
      {"an upgrade asked in the buy phase", replaced("match 2 0 1 1 2 -1 -1", "match 2 0 1 1 4 -1 10")},
      {"a winner while in play", replaced("match 2 0 1 1 2 -1 -1", "match 2 0 1 1 2 1 -1")},
      {"over with no winner", replaced("match 2 0 1 1 2 -1 -1", "match 2 0 1 2 0 -1 -1")},
      {"a purchase asked in the action phase", replaced("match 2 0 1 1 2 -1 -1", "match 2 0 1 0 2 -1 -1")},
      {"negative counters", replaced("seat 1 1", "seat -7 -9")},
  };
  for (const Case& c : cases) {
    MatchModel out = m;
    EXPECT_NE(MatchFile::Read(c.text, TestCards(), out), "") << c.name;
    EXPECT_TRUE(out == m) << c.name << ": left alone";
  }
}

}  // namespace
