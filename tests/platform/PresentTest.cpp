// Which frames reach the screen: only those drawn differently from the one shown, or after the
// window needed drawing again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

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

TEST_F(PresentTest, APictureOrFontDeletedAfterItWasDrawnStaysInTheFrame) {
  testsupport::WriteSolidBmp("data/graphic/p.bmp", 8, 8, 0x336699);
  gDraw = [](int) {
    const int picture = LoadGraph("data/graphic/p.bmp");
    DrawGraph(0, 0, picture, FALSE);
    DeleteGraph(picture);
    const int font = CreateFontToHandle("ＭＳ ゴシック", 40, -1, DX_FONTTYPE_ANTIALIASING);
    DrawFormatStringToHandle(100, 100, GetColor(255, 255, 255), font, "%s", "■■■■");
    DeleteFontToHandle(font);
  };
  Game game(MakeDrawing);
  game.Frames(3);
  EXPECT_EQ(testdriver::ReadPixel(4, 4), 0x336699u);
  EXPECT_EQ(testdriver::ReadPixel(20, 20), 0u);
  int lit = 0;
  for (int x = 100; x < 260; ++x) lit += testdriver::ReadPixel(x, 120) != 0u ? 1 : 0;
  EXPECT_GT(lit, 40);
}

// The window sleeps between frames only once the screen has stood still for a few frames with
// nothing held and nothing loading, and never past a wake something asked for.
TEST_F(PresentTest, TheLoopSleepsOnlyWhileNothingMovesAndNotPastAWake) {
  constexpr int kLongest = 250;
  struct Case {
    const char* what;
    std::function<void(int)> draw;
    int frames;           // after the first two
    int lowest, highest;  // the sleep allowed afterwards
  };
  const Case cases[] = {
      {"still, but only just", [](int) { DrawBox(10, 10, 50, 50, GetColor(255, 0, 0), TRUE); }, 3, -1, -1},
      {"still", [](int) { DrawBox(10, 10, 50, 50, GetColor(255, 0, 0), TRUE); }, 8, kLongest, kLongest},
      {"moving", [](const int f) { DrawBox(f, 10, f + 40, 50, GetColor(255, 0, 0), TRUE); }, 8, -1, -1},
      {"still until a time", [](int) { WakeWithin(100); }, 8, 84, 100},
      {"still, the earliest wake counts", [](int) {
         WakeWithin(200);
         WakeWithin(30);
       }, 8, 14, 30},
      {"still, a wake due now", [](int) { WakeWithin(0); }, 8, -1, -1},
  };
  for (const Case& c : cases) {
    gDraw = c.draw;
    Game game(MakeDrawing);
    game.Frames(2 + c.frames);
    const int wait = testdriver::IdleWaitMs();
    EXPECT_GE(wait, c.lowest) << c.what;
    EXPECT_LE(wait, c.highest) << c.what;
  }
  gDraw = [](int) {};
  Game game(MakeDrawing);
  game.Frames(10);
  ASSERT_EQ(testdriver::IdleWaitMs(), kLongest);
  testdriver::SetKey(testsupport::kLeftCtrl, true);  // held keys act on every frame
  game.Frames(1);
  EXPECT_EQ(testdriver::IdleWaitMs(), -1);
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  game.Frames(8);
  EXPECT_EQ(testdriver::IdleWaitMs(), kLongest);
  testdriver::SetAsyncDelayFrames(20);  // a file still opening finishes without an event
  testsupport::WriteFile("data/script/a.txt", "line\r\n");
  SetUseASyncLoadFlag(TRUE);
  ASSERT_NE(FileRead_open("data/script/a.txt"), 0);
  SetUseASyncLoadFlag(FALSE);
  game.Frames(8);
  ASSERT_NE(GetASyncLoadNum(), 0);
  EXPECT_EQ(testdriver::IdleWaitMs(), -1);
}

// Frames redrawn only where they changed must show exactly what frames drawn whole show: a
// still background, a card sliding across it and back over a caption, a box fading, a text
// that changes and one that comes and goes, and a picture deleted while its frame is drawn;
// changes far apart at once (redrawn as separate parts), more of them than parts are kept,
// two that nearly touch, and a screen-sized picture, see-through but for a band, that comes and
// goes over them and moves.
TEST_F(PresentTest, RedrawingOnlyTheChangedAreaShowsTheSamePixels) {
  std::vector<uint32_t> background(64 * 48);
  for (size_t i = 0; i < background.size(); ++i) background[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
  testsupport::WriteBmp("data/graphic/bg.bmp", 64, 48, background);
  testsupport::WriteBmp("data/graphic/card.bmp", 3, 2, {0x00FF00, 0x123456, 0xABCDEF, 0x00FF00, 0xFEDCBA, 0x00FF00});
  std::vector<uint32_t> banner(800 * 600, 0x00FF00);
  for (size_t i = 800 * 200; i < 800 * 260; ++i) banner[i] = (static_cast<uint32_t>(i * 40503u) & 0xFFFFFF) | 0x010000;
  testsupport::WriteBmp("data/graphic/banner.bmp", 800, 600, banner);
  int font = -1, bg = -1, card = -1, cutin = -1;
  gDraw = [&](const int f) {
    if (font == -1) {
      font = CreateFontToHandle("ＭＳ ゴシック", 16, -1, DX_FONTTYPE_ANTIALIASING);
      bg = LoadGraph("data/graphic/bg.bmp");
      SetTransColor(0, 255, 0);
      card = LoadGraph("data/graphic/card.bmp");
      cutin = LoadGraph("data/graphic/banner.bmp");
      SetTransColor(0, 0, 0);
    }
    for (int y = 0; y < 600; y += 48)
      for (int x = 0; x < 800; x += 64) DrawGraph(x, y, bg, FALSE);
    DrawFormatStringToHandle(100, 300, GetColor(255, 255, 255), font, "%s", "still caption");
    if (f % 7 < 3) DrawFormatStringToHandle(400, 50, GetColor(255, 255, 0), font, "%s", "comes and goes");
    DrawFormatStringToHandle(600, 500, GetColor(0, 255, 255), font, "turn %d", f / 4);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, (f * 37) % 256);
    DrawBox(500, 100, 700, 200, GetColor(200, 30, 30), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
    const float slide = f < 10 ? f * 23.5f : (20 - f) * 23.5f;
    DrawGraphF(60 + slide, 290 + slide / 7, card, TRUE);
    if (f == 12) {
      const int gone = LoadGraph("data/graphic/card.bmp");
      DrawGraph(10, 10, gone, FALSE);
      DeleteGraph(gone);
    }
    // Corners changing together, a dozen small marks on some frames, two boxes 10 pixels apart.
    DrawBox(2, 2, 12 + f, 12, GetColor(f * 11, 90, 200), TRUE);
    DrawBox(790 - f, 588, 799, 599, GetColor(90, f * 11, 200), TRUE);
    if (f % 5 == 1)
      for (int i = 0; i < 12; ++i) DrawBox(30 + i * 60, 400 + (i % 3) * 40, 36 + i * 60, 406 + (i % 3) * 40, GetColor(255, 255, 255), TRUE);
    DrawBox(300, 560, 320 + f % 4, 570, GetColor(0, 200, 0), TRUE);
    DrawBox(330, 560, 340, 570 + f % 3, GetColor(200, 200, 0), TRUE);
    if (f >= 14 && f < 19) DrawGraph(0, (f - 14) * 20, cutin, TRUE);
  };
  testdriver::Options options;
  options.renderPresents = true;
  testdriver::Enable(options);
  const auto run = [&](const bool whole) {
    font = bg = card = -1;
    std::vector<std::vector<uint32_t>> shown;
    Game game(MakeDrawing);
    for (int f = 0; f < 22; ++f) {
      if (whole) testdriver::ExposeWindow();
      game.Frames(1);
      shown.push_back(testdriver::ShownPixels());
    }
    return shown;
  };
  const std::vector<std::vector<uint32_t>> partial = run(false), whole = run(true);
  ASSERT_EQ(partial.size(), whole.size());
  for (size_t f = 0; f < whole.size(); ++f) {
    ASSERT_FALSE(whole[f].empty());
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < whole[f].size() && i < partial[f].size(); ++i)
      if (partial[f][i] != whole[f][i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << "frame " << f << ", first at " << first % 800 << "," << first / 800 << ": "
                          << std::hex << partial[f][first] << " against " << whole[f][first];
  }
}

}  // namespace
