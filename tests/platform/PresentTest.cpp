// Which frames reach the screen: only those drawn differently from the one shown, or after the
// window needed drawing again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/SceneBase.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/Fixtures.h"
#include "support/TestEnvironment.h"

using testsupport::Game;

namespace {

// A scene that draws whatever the test gives it, every frame.
std::function<void(int frame)> gDraw;
class DrawingScene : public SceneBase {
 public:
  int Update() override {
    gDraw(frame++);
    return 0;
  }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}

 private:
  int frame = 0;
};
std::unique_ptr<SceneBase> MakeDrawing(SceneId) { return std::make_unique<DrawingScene>(); }

class PresentTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::EnterTempDataDir(); }
  // Frames presented over the next n.
  int PresentsOver(Game& game, const int n) {
    const int before = testdriver::PresentCount();
    game.Frames(n);
    return testdriver::PresentCount() - before;
  }
};

TEST_F(PresentTest, OnlyFramesThatDifferFromTheShownOneArePresented) {
  struct Case {
    const char* what;
    std::function<void(int)> draw;
    int presents;  // over ten frames
  };
  const Case cases[] = {
      {"the same boxes and text", [](int) {
         DrawBox(10, 10, 50, 50, GetColor(255, 0, 0), TRUE);
         SetDrawBlendMode(DX_BLENDMODE_ALPHA, 128);
         DrawBox(20, 20, 60, 60, GetColor(0, 0, 255), TRUE);
         SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
       }, 0},
      {"nothing at all", [](int) {}, 0},
      {"a box that moves", [](const int f) { DrawBox(f, 10, f + 40, 50, GetColor(255, 0, 0), TRUE); }, 10},
      {"a fade", [](const int f) {
         SetDrawBlendMode(DX_BLENDMODE_ALPHA, f * 20);
         DrawBox(0, 0, 800, 600, GetColor(0, 0, 0), TRUE);
         SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
       }, 10},
      {"every other frame outlined", [](const int f) { DrawBox(10, 10, 50, 50, GetColor(9, 9, 9), f % 2); }, 10},
      {"a pulse that stops", [](const int f) { DrawBox(10, 10, 50, 50, GetColor(f < 6 ? f : 6, 0, 0), TRUE); }, 6},
  };
  for (const Case& c : cases) {
    gDraw = c.draw;
    Game game(MakeDrawing);
    game.Frames(2);  // the first frames are shown whatever they hold
    EXPECT_EQ(PresentsOver(game, 10), c.presents) << c.what;
  }
}

TEST_F(PresentTest, AnExposedWindowIsPresentedAgain) {
  gDraw = [](int) { DrawBox(10, 10, 50, 50, GetColor(255, 0, 0), TRUE); };
  Game game(MakeDrawing);
  game.Frames(2);
  EXPECT_EQ(PresentsOver(game, 3), 0);
  testdriver::ExposeWindow();
  EXPECT_EQ(PresentsOver(game, 1), 1);
  EXPECT_EQ(PresentsOver(game, 3), 0);
}

TEST_F(PresentTest, APictureDeletedAfterItWasDrawnStaysInTheFrame) {
  testsupport::WriteSolidBmp("data/graphic/p.bmp", 8, 8, 0x336699);
  int picture = -1;
  gDraw = [&picture](int) {
    if (picture == -1) picture = LoadGraph("data/graphic/p.bmp");
    DrawGraph(0, 0, picture, FALSE);
    DeleteGraph(picture);
    picture = -1;
  };
  Game game(MakeDrawing);
  game.Frames(3);
  EXPECT_EQ(testdriver::ReadPixel(4, 4), 0x336699u);
  EXPECT_EQ(testdriver::ReadPixel(20, 20), 0u);
}

}  // namespace
