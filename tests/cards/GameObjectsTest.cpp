// Pictures on the table: hit tests, the fade, the card pop-up, the cut-in and the hand marks,
// asserted on what the kit was asked to draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "cards/Kartova_CardCutin.h"
#include "cards/Kartova_CardList_Small.h"
#include "cards/Kartova_CardPop.h"
#include "cards/Kartova_ObjDraw_Deco_Trans.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testdriver::Draws;
using testsupport::TableFixture;

int Picture(const char* key, const int index) { return SystemContext::Instance().graphics.Get(key, index); }

TEST(KartovaGraph, HitRectangleIncludesItsEdgesAndNeverANaN) {
  TableFixture t;
  Kartova_Graph g;
  g.pos = {10, 20};
  g.size = {54, 86};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vec2 p;
    bool hit;
  };
  const Case plain[] = {{{10, 20}, true}, {{64, 106}, true}, {{9.99f, 50}, false}, {{64.01f, 50}, false},
                        {{30, 19.9f}, false}, {{30, 106.1f}, false}, {{nan, 50}, false}, {{30, nan}, false}};
  for (const Case& c : plain) EXPECT_EQ(g.Contains(c.p), c.hit) << c.p.x << "," << c.p.y;
  g.hitLow = {0, 5};
  g.hitHigh = {0, 5};
  g.visible = false;  // ignored by the hit test
  EXPECT_TRUE(g.Contains({30, 15}));
  EXPECT_TRUE(g.Contains({30, 111}));
  EXPECT_FALSE(g.Contains({30, 111.5f}));
}

TEST(KartovaGraph, FadeLowersAlphaOverTwoHundredMilliseconds) {
  TableFixture t;
  Kartova_Graph g;
  g.Show(Picture("cg_cp", 3));
  g.chain.AddDecoration(std::make_unique<Kartova_ObjDraw_Deco_Trans>(255, 127, 0.64));
  std::vector<int> alphas;
  for (const int advance : {16, 100, 50, 50, 16, 100}) {
    t.Frame(advance);
    g.Draw();
    ASSERT_FALSE(Draws().empty());
    alphas.push_back(Draws().back().blendParam);
  }
  // The first frame draws at the starting alpha; the picture then fades without ever coming
  // back, is part way at 100 ms, and rests at the end alpha from 200 ms on.
  EXPECT_EQ(alphas.front(), 255);
  EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
  EXPECT_GT(alphas[1], 127);
  EXPECT_LT(alphas[1], 255);
  EXPECT_EQ(alphas[3], 127);
  EXPECT_EQ(alphas.back(), 127);
}

TEST(KartovaCardCutin, DrawsTheDimmedLayerThenTheLayerAndItsHintThenThePicture) {
  TableFixture t;
  Kartova_CardCutin cutin(13);
  t.Frame();
  cutin.Draw();
  ASSERT_EQ(Draws().size(), 4u);
  EXPECT_EQ(Draws()[0].handle, Picture("cg_cil", 1));
  // The dimmed layer lets the table show through; the layer over it is solid, and its prompt's
  // hint stands on it.
  EXPECT_EQ(Draws()[0].blendMode, DX_BLENDMODE_ALPHA);
  EXPECT_GT(Draws()[0].blendParam, 0);
  EXPECT_LT(Draws()[0].blendParam, 255);
  EXPECT_EQ(Draws()[1].handle, Picture("cg_cil", 0));
  EXPECT_EQ(Draws()[1].blendMode, DX_BLENDMODE_NOBLEND);
  EXPECT_EQ(Draws()[2].kind, testdriver::DrawRecord::Kind::Text);
  EXPECT_EQ(Draws()[3].handle, Picture("cg_cic", 13));
  EXPECT_TRUE(cutin.chain.decorations.empty());
  cutin.layersOn = false;
  t.Frame();
  cutin.Draw();
  ASSERT_EQ(Draws().size(), 1u);
  EXPECT_EQ(Draws()[0].handle, Picture("cg_cic", 13));
}

TEST(KartovaCardListSmall, MarksStandInARowFromTheTruncatedPositionWithoutOverlapping) {
  TableFixture t;
  Kartova_CardList_Small marks;
  marks.pos = {100.7f, 55.2f};
  t.Frame();
  marks.Draw();
  EXPECT_TRUE(Draws().empty());
  marks.count = 4;
  marks.Draw();
  ASSERT_EQ(Draws().size(), 4u);
  int width = 0, height = 0;
  GetGraphSize(Draws()[0].handle, &width, &height);
  const int step = Draws()[1].x - Draws()[0].x;
  EXPECT_GE(step, width);
  EXPECT_EQ(Draws()[0].x, 100);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Draws()[i].x, 100 + step * static_cast<int>(i));
    EXPECT_EQ(Draws()[i].y, 55);
  }
}

class CardPopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Deal({{1, 0}});
    t.SetZone(*t.board->players.players[0], kZoneHand, {0, 3, 6});
    t.Frame();
  }
  // Rests the cursor on (x, y) for one frame and updates the pop-up; true when it is shown.
  bool Rest(const int x, const int y, const int advanceMs = 20) {
    testdriver::SetMouse(x, y);
    t.Frame(advanceMs);
    pop.Update();
    return pop.visible;
  }
  TableFixture t;
  Kartova_CardPop pop{t.board.get()};
};

TEST_F(CardPopTest, ShowsOnTheFirstFrameMoreThan300MillisecondsIntoTheRest) {
  EXPECT_FALSE(Rest(200, 540));  // the card becomes the target
  EXPECT_FALSE(Rest(200, 540));  // the wait starts here
  for (int ms = 20; ms < 300; ms += 20) EXPECT_FALSE(Rest(200, 540)) << ms;
  EXPECT_FALSE(Rest(200, 540));  // exactly 300 ms: not yet
  EXPECT_TRUE(Rest(200, 540));
  EXPECT_EQ(pop.handle, Picture("cg_cp", 0));
  ASSERT_FALSE(t.board->overlays.empty());
  EXPECT_EQ(t.board->overlays.back(), &pop);
}

TEST_F(CardPopTest, TheWaitCarriesOverFromOneCardToTheNext) {
  Rest(200, 540, 10);                                  // the first card becomes the target
  for (int ms = 0; ms <= 250; ms += 10) Rest(200, 540, 10);  // its wait runs 250 ms
  // The next card: the running wait is kept, so its pop-up shows about 50 ms later.
  for (int ms = 260; ms <= 300; ms += 10) EXPECT_FALSE(Rest(260, 540, 10)) << ms;
  EXPECT_TRUE(Rest(260, 540, 10));
  EXPECT_EQ(pop.handle, Picture("cg_cp", 3));
}

TEST_F(CardPopTest, HiddenWhileAComputerPlayerIsCurrent) {
  for (int ms = 0; ms <= 340; ms += 20) Rest(70, 60);  // a supply card
  ASSERT_TRUE(pop.visible);
  t.board->players.current = 1;  // the computer's turn
  EXPECT_FALSE(Rest(70, 60));
  for (int i = 0; i < 30; ++i) EXPECT_FALSE(Rest(70, 60));  // not again on the same card
  EXPECT_TRUE(t.board->overlays.empty());
  for (int i = 0; i < 3; ++i) Rest(130, 60);  // another card: the wait starts over
  for (int i = 0; i < 20; ++i) Rest(130, 60);
  EXPECT_FALSE(pop.visible);  // still the computer's turn: shown and hidden again
  EXPECT_EQ(pop.target->record.id, 1);
}

}  // namespace
