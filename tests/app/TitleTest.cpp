// The title's five hot rectangles, its hover sound and how an entry is chosen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/SceneFactory.h"
#include "app/Scene_Title.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/Fixtures.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Game;

std::optional<SceneId> gChosen;  // the scene the title asked for
std::unique_ptr<SceneBase> TitleFirst(const SceneId id) {
  if (id == SceneId::Ini) return CreateScene(SceneId::Title);
  gChosen = id;
  return nullptr;
}

int SelectSounds() {
  int n = 0;
  for (const auto& r : testdriver::Sounds())
    n += r.kind == testdriver::SoundRecord::Kind::Play && r.path == "data/sound/select.ogg" ? 1 : 0;
  return n;
}

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    testsupport::WriteWav("data/sound/select.ogg", 100);
    testsupport::WriteSolidBmp("data/graphic/title.png", 8, 8, 0x336699);  // BMP bytes load all the same
    gChosen.reset();
    game = std::make_unique<Game>(TitleFirst);
    SystemContext::Instance().sounds.LoadAllSE();
    testdriver::SetMouse(10, 10);
    game->Frame();  // set-up: nothing drawn
  }
  std::unique_ptr<Game> game;
};

TEST_F(TitleTest, EntriesIncludeTheirEdgesAndTheGapsHitNothing) {
  struct Case {
    int x, y;
    std::optional<SceneId> entry;
  };
  const Case cases[] = {
      {550, 290, SceneId::Prologue}, {780, 340, SceneId::Prologue}, {551, 345, std::nullopt},
      {549, 300, std::nullopt},      {781, 300, std::nullopt},      {600, 350, SceneId::Kartova},
      {600, 410, SceneId::Explanation}, {600, 470, SceneId::Album}, {779, 580, SceneId::Quit},
      {600, 581, std::nullopt},
  };
  auto* title = static_cast<Scene_Title*>(game->Loop().Current());
  for (const Case& c : cases) {
    testdriver::SetMouse(c.x, c.y);
    game->Frame();
    EXPECT_EQ(title->PointedEntry(), c.entry) << c.x << "," << c.y;
  }
}

TEST_F(TitleTest, SelectSoundsWhenTheCursorComesOntoAnEntryFromOutside) {
  // The flag starts true: a cursor resting on an entry at the start makes no sound.
  testdriver::SetMouse(600, 300);
  game->Frames(3);
  EXPECT_EQ(SelectSounds(), 0);
  // Straight from one entry to the next, skipping the gap: no second sound.
  testdriver::SetMouse(600, 360);
  game->Frames(2);
  EXPECT_EQ(SelectSounds(), 0);
  testdriver::SetMouse(100, 100);
  game->Frame();
  testdriver::SetMouse(600, 420);
  game->Frames(3);
  EXPECT_EQ(SelectSounds(), 1);
}

TEST_F(TitleTest, OnlyTheReleaseChooses) {
  testdriver::SetMouse(100, 100);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);  // pressed outside every entry
  game->Frame();
  testdriver::SetMouse(600, 480);
  game->Frame();
  EXPECT_EQ(gChosen, std::nullopt);
  testdriver::SetMouseButtons(0);  // released over the album entry
  game->Frame();
  EXPECT_EQ(gChosen, SceneId::Album);
}

// A press spent outside the entries chooses nothing; held on, Enter chooses the entry the cursor
// rests on once the key repeat has begun.
TEST_F(TitleTest, HeldEnterChoosesTheEntryUnderTheCursorOnceItRepeats) {
  testdriver::SetKey(testsupport::kEnter, true);
  game->Frames(3);
  EXPECT_EQ(gChosen, std::nullopt);
  testdriver::SetMouse(600, 300);
  game->Frames(22);  // 384 ms since the press: still inside the first delay
  EXPECT_EQ(gChosen, std::nullopt);
  game->Frame();
  EXPECT_EQ(gChosen, SceneId::Prologue);
  // The frame of the choice is presented black.
  EXPECT_TRUE(testdriver::Draws().empty());
}

TEST_F(TitleTest, ATappedEnterOnAnEntryChoosesIt) {
  testdriver::SetMouse(600, 300);
  testdriver::SetKey(testsupport::kEnter, true);
  testdriver::SetKey(testsupport::kEnter, false);
  game->Frame();
  EXPECT_EQ(gChosen, SceneId::Prologue);
}

TEST_F(TitleTest, AQuickFirstClickOnAnEntryChoosesIt) {
  testdriver::SetMouse(600, 480);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  testdriver::SetMouseButtons(0);
  game->Frames(2);
  EXPECT_EQ(gChosen, SceneId::Album);
}

TEST_F(TitleTest, TheQuitEntryEndsTheProgramWithTheSaveWritten) {
  testsupport::Click(*game, 600, 540);
  EXPECT_EQ(game->Loop().Current(), nullptr);  // id 6 makes no scene
  EXPECT_FALSE(game->Frame());
  game->Shutdown();
  EXPECT_EQ(testsupport::ReadFile("save000.sav").size(), 10u);
}

}  // namespace

namespace {

// What the scenes before loaded into the stories', the album's and the labels' caches goes when
// the title is reached, and the title's own picture is there on its first drawn frame.
TEST(TitleReleaseTest, TheScenesPicturesAndFontsGoWhenTheTitleIsReached) {
  testsupport::EnterTempDataDir();
  testsupport::WriteSolidBmp("data/graphic/title.png", 8, 8, 0x336699);
  testsupport::WriteSolidBmp("data/graphic/story.png", 4, 4, 0x102030);
  Game game(TitleFirst);
  SystemContext& context = SystemContext::Instance();
  const int story = context.novelImages.GetImage("data/graphic/story.png");
  const int album = context.albumImages.GetImage("data/graphic/story.png");
  const int label = context.labelFonts.GetFont({"ＭＳ ゴシック", 18, -1, DX_FONTTYPE_ANTIALIASING});
  ASSERT_GT(story, 0);
  ASSERT_GT(album, 0);
  ASSERT_GT(label, 0);
  game.Frame();  // the title's set-up
  int w = 0, h = 0;
  EXPECT_EQ(GetGraphSize(story, &w, &h), -1);
  EXPECT_EQ(GetGraphSize(album, &w, &h), -1);
  EXPECT_EQ(GetFontStateToHandle(nullptr, nullptr, nullptr, label), -1);
  EXPECT_GT(context.novelImages.GetImage("data/graphic/story.png"), story);  // read again when asked
  game.Frame();
  EXPECT_EQ(testdriver::ReadPixel(4, 4), 0x336699u);
}

}  // namespace
