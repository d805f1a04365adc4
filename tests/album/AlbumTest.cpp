// The album on the real data: pages by save flags, page turning, viewing and replaying.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumSeen.h"
#include "album/Scene_Album.h"
#include "app/Scene_Ini.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "save/SaveData.h"
#include "support/RealData.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Game;

// Loading first, then straight into the album once; whatever follows it ends the program.
int gAlbums = 0;
std::unique_ptr<SceneBase> LoadThenAlbum(const SceneId id) {
  if (id == SceneId::Ini) return std::make_unique<Scene_Ini>();
  if (id == SceneId::Title && gAlbums++ == 0) return std::make_unique<Scene_Album>();
  return nullptr;
}

class AlbumTest : public ::testing::Test {
 protected:
  void Open(const std::vector<int>& unlocked = {}) {
    gAlbums = 0;
    testsupport::EnterRealData();
    std::string save(10, '\0');
    for (const int i : unlocked) save[static_cast<size_t>(i)] = 1;
    testsupport::WriteFile("save000.sav", save);
    game = std::make_unique<Game>(LoadThenAlbum);
    testdriver::SetMouse(400, 10);
    ASSERT_TRUE(game->RunUntil([&] { return Album() != nullptr; }, 200));
    game->Frame();  // the album's first frame: the first page is built
  }
  Scene_Album* Album() const { return dynamic_cast<Scene_Album*>(game->Loop().Current()); }
  Album_Screen* Page() const { return Album()->book.Current(); }
  void Click(const int x, const int y, const int button = MOUSE_INPUT_LEFT) {
    testdriver::SetMouse(x, y);
    testdriver::SetMouseButtons(button);
    game->Frame();
    testdriver::SetMouseButtons(0);
    game->Frame();
  }
  std::unique_ptr<Game> game;
};

// The page each button leads to, from where it was clicked.
TEST_F(AlbumTest, PagesTurnInRingsAndTheModeSwitchKeepsTheRewardsPage) {
  Open();
  EXPECT_EQ(Page()->Page(), 1);
  EXPECT_TRUE(Page()->entries.empty());  // nothing unlocked: page 1 shows only its background
  Click(630, 495);  // previous
  EXPECT_EQ(Page()->Page(), 6);
  EXPECT_EQ(Page()->entries.size(), 1u);
  Click(695, 495);  // next
  EXPECT_EQ(Page()->Page(), 1);
  for (const int expected : {2, 3, 4, 5}) {
    Click(695, 495);
    EXPECT_EQ(Page()->Page(), expected);
    EXPECT_EQ(Page()->entries.size(), expected == 2 ? 0u : 5u);
  }
  Click(600, 60);  // the mode switch, from any gallery page: replay page 1
  EXPECT_EQ(Page()->IsReplay(), 1);
  EXPECT_EQ(Page()->Page(), 1);
  EXPECT_TRUE(Page()->entries.empty());
  Click(630, 495);
  EXPECT_EQ(Page()->Page(), 2);
  Click(630, 495);
  EXPECT_EQ(Page()->Page(), 1);
  Click(695, 495);
  EXPECT_EQ(Page()->Page(), 2);
  Click(600, 60);  // the scenes of page 2 have their pictures on gallery page 2
  EXPECT_EQ(Page()->IsReplay(), 0);
  EXPECT_EQ(Page()->Page(), 2);
  // A click exactly on a button's border does nothing.
  Click(612, 495);
  Click(675, 475);
  EXPECT_EQ(Page()->Page(), 2);
  // Right click on a page leaves the album.
  Click(400, 300, MOUSE_INPUT_RIGHT);
  EXPECT_EQ(Album(), nullptr);
}

// The album opens on the newest reward not shown yet, tagged NEW for this visit only; every
// unlocked thumbnail keeps its title.
TEST_F(AlbumTest, OpensOnTheNewestRewardTaggedNewUntilShown) {
  Open({1, 6});
  EXPECT_EQ(Page()->IsReplay(), 0);
  EXPECT_EQ(Page()->Page(), 2);
  ASSERT_EQ(Page()->entries.size(), 1u);
  EXPECT_TRUE(Page()->entries[0]->isNew);
  EXPECT_EQ(Page()->titles.size(), 1u);
  EXPECT_EQ(Page()->locked.size(), 4u);
  Click(600, 60);  // one click to its scene
  EXPECT_EQ(Page()->IsReplay(), 1);
  ASSERT_EQ(Page()->entries.size(), 1u);
  EXPECT_EQ(Page()->entries[0]->text, "Tova");
  EXPECT_TRUE(Page()->entries[0]->isNew);  // NEW on both pages for this whole visit
  // The next visit: flag 6 was shown, flag 1 not yet.
  AlbumBook again;
  again.Open();
  EXPECT_EQ(again.Current()->Page(), 1);
  ASSERT_EQ(again.Current()->entries.size(), 1u);
  EXPECT_TRUE(again.Current()->entries[0]->isNew);
  AlbumBook third;
  third.Open();
  EXPECT_EQ(third.Current()->Page(), 1);  // nothing new: page 1
  EXPECT_FALSE(third.Current()->entries[0]->isNew);
}

TEST_F(AlbumTest, ViewingShowsEachPictureThenReturnsToThePage) {
  Open({0, 2, 8});
  EXPECT_EQ(Page()->Page(), 2);  // flag 8, the newest, is on page 2
  Click(630, 495);
  ASSERT_EQ(Page()->entries.size(), 2u);  // slots 0 and 2 of page 1; slot 1 stays empty
  EXPECT_EQ(Page()->entries[1]->pos, (Vec2{540, 170}));
  // A click exactly on a thumbnail's border opens it: CG12, six pictures.
  Click(540, 170);
  auto* gallery = static_cast<Album_CG_Screen*>(Page());
  ASSERT_TRUE(gallery->viewing);
  std::vector<std::string> shown;
  while (gallery->viewing && shown.size() < 10) {
    shown.push_back(testdriver::GraphPath(gallery->viewPicture));
    Click(10, 10);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"data/graphic/CG/CG120.png", "data/graphic/CG/CG121.png",
                                              "data/graphic/CG/CG122.png", "data/graphic/CG/CG123.png",
                                              "data/graphic/CG/CG124.png", "data/graphic/CG/CG125.png"}));
  // Each Enter press, however long, advances one picture: five pictures of CG10, then the page.
  testdriver::SetMouse(100, 200);
  const auto press = [&](const int key, const int frames) {
    testdriver::SetKey(key, true);
    game->Frames(frames);
    testdriver::SetKey(key, false);
    game->Frame();
  };
  press(testsupport::kEnter, 3);
  ASSERT_TRUE(gallery->viewing);
  EXPECT_EQ(gallery->viewEntry->imageCount, 5);
  for (int i = 0; i < 4; ++i) press(testsupport::kEnter, 6);
  EXPECT_EQ(gallery->viewIndex, 4);
  press(testsupport::kEnter, 3);
  EXPECT_FALSE(gallery->viewing);
  // A 100 ms BackSpace on a picture closes the picture, not the album with it.
  press(testsupport::kEnter, 3);
  ASSERT_TRUE(gallery->viewing);
  press(testsupport::kBackSpace, 6);
  EXPECT_FALSE(gallery->viewing);
  ASSERT_NE(Album(), nullptr);
  testdriver::SetMouse(400, 10);
  Click(695, 495);
  EXPECT_EQ(Page()->entries.size(), 1u);  // page 2: flag 8 is its slot 3
  EXPECT_EQ(Page()->entries[0]->pos, (Vec2{60, 380}));
}

TEST_F(AlbumTest, ReplaysRunInThePagesOwnEngineAndRightClickStaysInTheStory) {
  Open({0, 1});
  Click(600, 60);
  auto* replay = static_cast<Album_Memory_Screen*>(Page());
  ASSERT_EQ(replay->entries.size(), 2u);
  Click(100, 200);  // "Tavi"
  game->Frame();
  ASSERT_TRUE(replay->replaying);
  EXPECT_EQ(replay->label, "Tavi");
  Click(400, 300, MOUSE_INPUT_RIGHT);  // the engine hides its windows; the album stays
  ASSERT_NE(Album(), nullptr);
  EXPECT_TRUE(replay->replaying);
  // Click through to the end of the scene.
  for (int i = 0; i < 400 && replay->replaying; ++i) Click(400, 300);
  EXPECT_FALSE(replay->replaying);
  const std::map<std::string, int> flagsLeft = replay->engine.flags;
  Click(340, 200);  // "Orla": the engine keeps what the first replay left
  game->Frame();
  EXPECT_TRUE(replay->replaying);
  for (const auto& [name, value] : flagsLeft) EXPECT_EQ(replay->engine.flags.at(name), value) << name;
}

}  // namespace

TEST(AlbumSeenFile, AFileRefusedOnReadingIsNeverWrittenThatRun) {
  testsupport::EnterTempDataDir();
  // Longer than any marks the game writes: refused, and left as it is though a mark changes.
  const std::string path = "album-seen.txt";
  const std::string mine(200, '1');
  testsupport::WriteFile(path, mine);
  AlbumSeen seen;
  seen.Load(path);
  EXPECT_FALSE(seen.Seen(0));
  EXPECT_TRUE(seen.MarkSeen(0));
  EXPECT_FALSE(seen.Save(path));
  EXPECT_EQ(testsupport::ReadFile(path), mine);
  // A file that could be read is written as before.
  testsupport::WriteFile(path, "0000000000\n");
  seen.Load(path);
  EXPECT_TRUE(seen.MarkSeen(3));
  EXPECT_TRUE(seen.Save(path));
  EXPECT_EQ(testsupport::ReadFile(path), "0001000000\n");
}
