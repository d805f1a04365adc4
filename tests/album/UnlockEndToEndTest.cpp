// The whole road of a reward: a match the human wins (a data set in which one purchase wins),
// the reward script unlocking a scene, the album offering it, and a second start of the program
// reading it back from the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "album/Scene_Album.h"
#include "app/Scene_Title.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Scene_Kartova.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/ChildProcess.h"
#include "support/StoryInput.h"
#include "support/TableFixture.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Click;
using testsupport::Game;

// The test cards, but the best victory card costs nothing and is worth 27: 3 + 27 wins at once.
std::string QuickWinCards() {
  std::string cards = testsupport::kTestCards;
  const std::string five = "5,1,0,8,0,6,0,0,0";
  cards.replace(cards.find(five), five.size(), "5,1,0,0,0,27,0,0,0");
  return cards;
}

// The built game's pictures, sounds and scripts with the quick-win card table, in a folder that
// also holds the save file.
void EnterQuickWinData(const std::string& dir) {
  std::filesystem::create_directories(dir + "/data/data");
  std::filesystem::current_path(dir);
  for (const char* sub : {"graphic", "sound", "script"})
    if (!std::filesystem::exists(std::string("data/") + sub))
      std::filesystem::create_directory_symlink(std::string(VELMORA_DATA_DIR) + "/" + sub, std::string("data/") + sub);
  testsupport::WriteFile("data/data/cd.csv", QuickWinCards());
  testsupport::WriteFile("data/data/ai.csv", "2,0,ACT,6\r\n2,0,BUY,0\r\n");
}

Scene_Kartova* CardGame(Game& g) { return dynamic_cast<Scene_Kartova*>(g.Loop().Current()); }

// A second start of the program in the folder the first one played in: the album offers the
// scene the won match unlocked.
void SecondStartSeesTheUnlock(const std::string&) {
  Game game;
  testdriver::SetMouse(10, 10);
  ASSERT_TRUE(game.RunUntil([&] { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }, 100));
  game.Frames(2);
  Click(game, 600, 490);  // the album
  game.Frames(2);
  auto* album = dynamic_cast<Scene_Album*>(game.Loop().Current());
  ASSERT_NE(album, nullptr);
  // It opens on gallery page 2, where slot 1 is flag 6, the reward just won.
  ASSERT_EQ(album->book.Current()->Page(), 2);
  ASSERT_EQ(album->book.Current()->entries.size(), 1u);
  EXPECT_EQ(album->book.Current()->entries[0]->pos, (Vec2{300, 170}));
  EXPECT_TRUE(album->book.Current()->entries[0]->isNew);
  Click(game, 600, 60);   // replay page 2 has its scene
  ASSERT_EQ(album->book.Current()->entries.size(), 1u);
  EXPECT_EQ(album->book.Current()->entries[0]->text, "Tova");
}
[[maybe_unused]] const bool kSecondStartRegistered = testsupport::RegisterChildBody("SecondStartSeesTheUnlock", SecondStartSeesTheUnlock);

TEST(UnlockEndToEnd, AWonMatchUnlocksASceneTheAlbumOffersAfterARestart) {
  const std::string dir = testsupport::NewFolder("unlock");
  EnterQuickWinData(dir);
  {
    Game game;
    testdriver::SetMouse(10, 10);
    ASSERT_TRUE(game.RunUntil([&] { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }, 100));
    game.Frames(2);
    Click(game, 600, 370);  // the card game
    game.Frames(5);
    Click(game, 272 + 70, 92 + 70);  // the second face: character 2
    Click(game, 100, 540);
    testdriver::SetKey(testsupport::kLeftCtrl, true);
    // The starting hand has no action card, so the action phase passes by itself; in the buy
    // phase the free card 5 at (395, 40), then the pass area.
    ASSERT_TRUE(game.RunUntil(
        [&] {
          Scene_Kartova* scene = CardGame(game);
          return scene != nullptr && dynamic_cast<Kartova_Observer_Buy*>(scene->Phase()) != nullptr &&
                 scene->Board()->players.CurrentPlayer()->isHuman;
        },
        300));
    Click(game, 420, 80);
    game.Frames(30);
    Click(game, 50, 585);
    testdriver::SetKey(testsupport::kLeftCtrl, false);
    ASSERT_TRUE(CardGame(game)->Board()->humanWon || game.RunUntil([&] { return CardGame(game)->Board()->humanWon; }, 50));
    // Through the result, then the reward script: Orla, then the festival (the second choice).
    std::vector<int> wanted = {0, 1, 2};  // and, after the scene, the title
    int settled = 0;
    for (int frame = 0; frame < 3000 && CardGame(game) != nullptr; ++frame) {
      game.Frame();
      const auto choice = wanted.empty() ? std::nullopt : testsupport::FindGlyph("・", wanted.front());
      // Choices are laid out a line a frame: click once the script holds on all of them.
      if (choice.has_value() && ++settled > 12) {
        Click(game, choice->first, choice->second);
        wanted.erase(wanted.begin());
        settled = 0;
      } else if (!choice.has_value() && frame % 4 == 0) {
        Click(game, 10, 10);
      }
    }
    ASSERT_EQ(CardGame(game), nullptr);
    // Flag 6 (form 1, Orla) is on disk already, before the program ends.
    EXPECT_EQ(testsupport::ReadFile("save000.sav"), std::string("\0\0\0\0\0\0\1\0\0\0", 10));
    testdriver::SetKey(testsupport::kEscape, true);
    game.Frame();
  }
  // A second start of the program, in a process of its own, finds it in the album.
  EXPECT_TRUE(testsupport::RunInChild("SecondStartSeesTheUnlock", dir)) << testsupport::ReadFile(dir + "/child.log");
}

}  // namespace
