// Card lists, the shuffle, zone and supply layouts, the scores and the turn banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Kartova_CardList.h"
#include "match/Kartova_Score.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testdriver::Draws;
using testsupport::TableFixture;

// Lays card lists out and reads back where the cards land, then draws a score and two players and
// looks through the recorded draws. Each test first makes a TableFixture; its Frame starts a new
// drawing record, so Draws() holds just what was drawn since. Xs and Cards serve the layout test,
// while the ownership test follows deletions through gDeleted.
std::vector<float> Xs(const Kartova_CardList& list) {
  std::vector<float> xs;
  for (const auto& c : list.Entries()) xs.push_back(c->pos.x);
  return xs;
}

// Keeps the given order and allows the same id twice. The list owns its cards, so it is moved out
// to the caller.
Kartova_CardList Cards(const std::vector<int>& ids) {
  Kartova_CardList list;
  for (const int id : ids) list.PushBack(std::make_unique<Kartova_Card>(id));
  return list;
}

TEST(CardZones, LayoutsOfRowsPilesAndTheSupply) {
  TableFixture t;
  struct Case {
    int cards;
    std::vector<float> xs;
  };
  // The left card stays at 180 and the step shrinks as the hand grows: 60 pixels for five cards,
  // 51 for six, 32 for ten, which puts the tenth at 180 + 9 * 32 = 468.
  const Case hands[] = {{5, {180, 240, 300, 360, 420}},
                        {6, {180, 231, 282, 333, 384, 435}},
                        {10, {180, 212, 244, 276, 308, 340, 372, 404, 436, 468}}};
  for (const Case& c : hands) {
    Kartova_CardList hand = Cards(std::vector<int>(static_cast<size_t>(c.cards), 0));
    hand.LayoutZone(kZoneHand);
    EXPECT_EQ(Xs(hand), c.xs) << c.cards;
    // The same cards are laid out again, so the new zone must overwrite the hand's positions.
    hand.LayoutZone(kZonePlayArea);
    EXPECT_EQ(hand.Front()->pos.y, 390);
  }
  Kartova_CardList pile = Cards({0, 1, 2});
  pile.LayoutZone(kZoneDiscard);
  EXPECT_EQ(Xs(pile), (std::vector<float>{110, 110, 110}));
  // An empty list must survive a layout, and popping from it gives a null pointer.
  Kartova_CardList empty;
  empty.LayoutZone(kZoneDeck);
  EXPECT_EQ(empty.PopFront(), nullptr);

  Kartova_CardList supply;
  for (int id = 0; id < 16; ++id) supply.PushBack(std::make_unique<Kartova_Card>(id));
  supply.LayoutSupply();
  // Cards are placed by their order in the list: six in the top row, then two rows of five. The
  // top row splits into threes, with a step of 95 instead of 60 between 180 and 275.
  const std::vector<Vec2> expected = {{60, 40},   {120, 40},  {180, 40},  {275, 40},  {335, 40},  {395, 40},
                                      {60, 150},  {120, 150}, {180, 150}, {240, 150}, {300, 150}, {60, 246},
                                      {120, 246}, {180, 246}, {240, 246}, {300, 246}};
  int i = 0;
  for (const auto& c : supply.Entries()) {
    EXPECT_EQ(c->pos, expected[static_cast<size_t>(i++)]) << i;
    // Supply cards lie face up.
    EXPECT_EQ(c->handle, c->faceHandle);
  }
}

// A card that notes when it is deleted.
std::vector<int> gDeleted;
// The list holds plain Kartova_Card pointers, so this relies on the base's virtual destructor. The
// id can still be read here because the base part is destroyed afterwards.
struct TracedCard : Kartova_Card {
  explicit TracedCard(const int id) : Kartova_Card(id) {}
  ~TracedCard() override { gDeleted.push_back(record.id); }
};

TEST(CardZones, OwnsItsCardsAndDeletesThemFromTheBack) {
  TableFixture t;
  {
    // The inner block ends the list's life before the deletions are checked.
    Kartova_CardList list;
    for (const int id : {3, 4, 5}) list.PushBack(std::make_unique<TracedCard>(id));
    Kartova_Card* middle = std::next(list.Entries().begin())->get();
    const Kartova_Card outsider(9);
    EXPECT_EQ(list.Remove(&outsider), nullptr);  // not here: the list is unchanged
    EXPECT_EQ(list.Count(), 3);
    // Remove passes ownership to the caller, so nothing is deleted until the card is back in the
    // list.
    std::unique_ptr<Kartova_Card> taken = list.Remove(middle);
    EXPECT_EQ(taken.get(), middle);
    EXPECT_EQ(testsupport::Ids(list), (std::vector<int>{3, 5}));
    EXPECT_TRUE(gDeleted.empty());
    list.PushBack(std::move(taken));
  }
  // Putting 4 back at the end made the order 3, 5, 4, which from the back gives 4, 5, 3.
  EXPECT_EQ(gDeleted, (std::vector<int>{4, 5, 3}));
}

TEST(Scores, DigitsWithLeadingZerosDroppedHighDigitsAndTruncatedPositions) {
  TableFixture t;
  const GraphicsRegistry& registry = SystemContext::Instance().graphics;
  int value = 0;
  Kartova_Score score;
  // The score keeps a pointer, so later changes to value show in the next Draw, and value must
  // outlive the drawing.
  score.value = &value;
  score.SetDigitImages("ic_s");
  score.digits = 2;
  score.digitGap = 2;
  score.pos = {50.9f, 20.6f};
  struct Case {
    int value;
    int tens, ones;
  };
  // With two digits, 7 is padded to 07, 105 loses its hundreds and shows 05, and -42 shows 42
  // without a sign.
  for (const Case& c : {Case{7, 0, 7}, Case{105, 0, 5}, Case{-42, 4, 2}}) {
    value = c.value;
    t.Frame();
    score.Draw();
    ASSERT_EQ(Draws().size(), 2u) << c.value;
    EXPECT_EQ(Draws()[0].handle, registry.Get("ic_s", c.tens));
    EXPECT_EQ(Draws()[1].handle, registry.Get("ic_s", c.ones));
    EXPECT_EQ(Draws()[0].x, 50);
    EXPECT_EQ(Draws()[1].x, 50 + score.size.x + 2);  // 66 with 14-pixel digits
    EXPECT_EQ(Draws()[1].y, 20);
  }
  // Other digit pictures replace the first ones rather than adding to them.
  score.SetDigitImages("ic_t");
  // If both sets shared a picture, the checks below would pass without any replacement.
  ASSERT_NE(registry.Get("ic_t", 3), registry.Get("ic_s", 3));
  value = 38;
  t.Frame();
  score.Draw();
  ASSERT_EQ(Draws().size(), 2u);
  EXPECT_EQ(Draws()[0].handle, registry.Get("ic_t", 3));
  EXPECT_EQ(Draws()[1].handle, registry.Get("ic_t", 8));
  Kartova_Score none;
  EXPECT_EQ(none.Draw(), -1);
}

TEST(Players, TurnBannerLastsAFrameBeyond600MillisecondsOrUntilCtrl) {
  TableFixture t;
  t.Deal({{2, 1}});
  Kartova_Player& human = *t.board->players.players[0];
  const int banner = human.turnBanner.handle;
  const auto bannerDrawn = [&] {
    for (const auto& d : Draws())
      if (d.handle == banner) return true;
    return false;
  };
  human.showTurnBanner = true;
  int frames = 0;
  // The limit of 100 frames keeps a banner that never ends from hanging the test.
  while (human.showTurnBanner && frames < 100) {
    t.Frame(100);
    human.Draw();
    EXPECT_TRUE(bannerDrawn());
    ++frames;
  }
  EXPECT_EQ(frames, 8);  // drawn at 0, 100, ..., 700 ms: the first frame past 600 ms is the last
  // Ctrl ends the banner at once, but the frame that clears the flag still draws it.
  human.showTurnBanner = true;
  testdriver::SetKey(testsupport::kRightCtrl, true);
  t.Frame();
  human.Draw();
  EXPECT_TRUE(bannerDrawn());
  EXPECT_FALSE(human.showTurnBanner);
  // The other player shows one mark per card in hand instead of its zones.
  t.SetZone(*t.board->players.players[1], kZoneHand, {0, 0, 3});
  t.Frame();
  t.board->players.players[1]->Draw();
  // In a row to the right of the panel's frame, one mark's width or more apart.
  const int mark = SystemContext::Instance().graphics.Get("cg_cm", -1);
  int width = 0, height = 0;
  GetGraphSize(mark, &width, &height);
  std::vector<int> xs;
  for (const auto& d : Draws())
    if (d.handle == mark) xs.push_back(d.x);
  // Two of the three cards share an id, so marks count cards, not different ones.
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_GT(xs[0], 500);
  EXPECT_GE(xs[1] - xs[0], width);
  EXPECT_EQ(xs[2] - xs[1], xs[1] - xs[0]);
}

}  // namespace
