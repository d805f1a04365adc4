// A story page quit before the story's end is kept, offered on the title as 「物語のつづき」 at
// the next start and shown again as it stood; a damaged one is set aside with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "app/Scene_Title.h"
#include "novel/KeptStory.h"
#include "novel/Scene_Novel.h"
#include "platform/FaultReport.h"
#include "platform/TestDriver.h"
#include "support/ProcessReset.h"
#include "support/RealData.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Click;
using testsupport::Game;

constexpr int kPrologueY = 310;
// The kept entries stand above the title's others, the first offered at y 230.
constexpr int kKeptX = 600, kKeptY = 255;

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

Scene_Novel* Story(Game& game) { return dynamic_cast<Scene_Novel*>(game.Loop().Current()); }

// The text drawn this frame, glyphs joined.
std::string FrameText() {
  std::string text;
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Text) text += d.text;
  return text;
}

TEST(KeptStory, APageQuitMidwayIsOfferedAndShownAgainAsItStood) {
  testsupport::EnterRealData();
  StoryPage left;
  std::string pageText;
  // Closing the window, Ctrl+Q and the game menu's ゲーム終了 all end the loop the same way.
  {
    Game game;
    testdriver::SetMouse(10, 10);
    game.Frames(25);
    Click(game, 600, kPrologueY);
    ASSERT_NE(Story(game), nullptr);
    // Into the town, past the first pictures and the change of windows.
    for (int i = 0; i < 40 && FrameText().find("よく晴れた朝。") == std::string::npos; ++i) {
      Click(game, 400, 300);
      game.Frames(20);
    }
    ASSERT_NE(FrameText().find("よく晴れた朝。"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
      Click(game, 400, 300);
      game.Frames(30);
    }
    left = Story(game)->Engine().KeepPage();
    pageText = FrameText();
    ASSERT_FALSE(left.script.empty());
    testdriver::RequestQuit();
    EXPECT_FALSE(game.Frame());
    game.Shutdown();
  }
  ASSERT_TRUE(Exists(KeptStory::DefaultPath()));
  ProcessReset::Run();
  Game game;
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  auto* const title = dynamic_cast<Scene_Title*>(game.Loop().Current());
  ASSERT_NE(title, nullptr);
  testdriver::SetMouse(kKeptX, kKeptY);
  game.Frame();
  EXPECT_EQ(title->PointedEntry(), SceneId::ContinueStory);
  Click(game, kKeptX, kKeptY);  // 「物語のつづき」
  game.Frames(60);
  ASSERT_NE(Story(game), nullptr);
  const StoryPage shown = Story(game)->Engine().KeepPage();
  EXPECT_EQ(shown, left);
  EXPECT_EQ(FrameText(), pageText);
  // Taken up, it is the story's again: nothing stays offered.
  EXPECT_FALSE(Exists(KeptStory::DefaultPath()));
}

// What the file holds comes back as it was, names with spaces, "-", "%" or Shift-JIS included.
TEST(KeptStory, ThePageReadsBackAsItWasWritten) {
  StoryPage page;
  page.script = "data/script/prolouge.txt";
  page.label = "buy";
  page.offset = 7;
  page.flags = {{"Tavo", 1}, {"a flag - with 100% odd\tbytes", -3}, {"\x83\x5e\x83\x94\x83\x49", 2}, {"-", 0}};
  page.layers = {{0, "data/graphic/story/town.png", {0, 255, 0}, true, 100, 0},
                 {2, "", {0, 0, 0}, false, -40, 600}};
  page.windows = {{0, false}, {1, true}};
  page.currentWindow = 1;
  page.rightClickMode = 0;
  page.rightClickEnabled = false;
  page.rightClickTarget = "menu";
  page.music = "velmora_town";
  StoryPage read;
  EXPECT_EQ(KeptStory::Read(KeptStory::Write(page), read), "");
  EXPECT_EQ(read, page);
}

// A file that is no page the game can show is refused with its reason, set aside under its own
// name and said once; the title offers nothing and nothing breaks.
TEST(KeptStory, ADamagedOneIsSetAsideAndTheTitleOffersNothing) {
  testsupport::EnterRealData();
  const std::string path = KeptStory::DefaultPath();
  const std::string good = std::string(KeptStory::kHeader) + "\nscript data/script/prolouge.txt\npage 0 -\n";
  const struct {
    std::string text;
    const char* reason;
  } damages[] = {
      {"velmora-story 9\nscript data/script/prolouge.txt\npage 0 -\n", "first line"},
      {good + "flag three Tavo\n", "line 4"},
      {good + "layer 0 1 0 0 0 999 0 -\n", "line 4"},
      {good + "window\n", "line 4"},
      {std::string(KeptStory::kHeader) + "\nscript data/script/prolouge.txt\n", "where the page is"},
      {std::string(KeptStory::kHeader) + "\nscript data/script/nothing.txt\npage 0 -\n", "not the game's"},
      {std::string(KeptStory::kHeader) + "\nscript data/script/prolouge.txt\npage 0 nolabel\n", "no label"},
      {std::string(KeptStory::kHeader) + "\nscript data/script/prolouge.txt\npage 99999 -\n", "past its script's end"},
      {"\x01\x02 not text\xff", "not text"},
      {std::string(KeptStory::kMostBytes + 1, 'x'), "too large"},
  };
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.reason);
    testsupport::WriteFile(path, damage.text);
    const auto told = [&] {
      int n = 0;
      for (const std::string& fault : ReportedFaults())
        n += fault.find("kept story page") != std::string::npos && fault.find(damage.reason) != std::string::npos ? 1 : 0;
      return n;
    };
    const int toldBefore = told();
    Game game;
    testdriver::SetMouse(kKeptX, kKeptY);
    game.Frames(25);
    auto* const title = dynamic_cast<Scene_Title*>(game.Loop().Current());
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->PointedEntry().has_value());
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(testsupport::ReadFile(KeptStory::SetAsidePath(path)), damage.text);
    EXPECT_EQ(told(), toldBefore + 1);
    // Gone, so the next one is set aside under the same name (later ones go beside earlier ones).
    std::remove(KeptStory::SetAsidePath(path).c_str());
    game.Shutdown();
    ProcessReset::Run();
  }
}

}  // namespace
