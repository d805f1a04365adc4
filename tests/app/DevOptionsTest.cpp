// The writers' warp and reload, run as the game runs them: the options parsed, start-up, then
// the story scene the warp makes, with script files changed under it.
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/DevOptions.h"
#include "app/Scene_Title.h"
#include "novel/NovelFixture.h"
#include "novel/Scene_Novel.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Game;

std::string FrameText() {
  std::string text;
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Text) text += d.text;
  return text;
}

int PicturesDrawn(const int windowFrames) {
  const auto& draws = testdriver::Draws();
  return static_cast<int>(std::count_if(draws.begin(), draws.end(), [](const testdriver::DrawRecord& d) {
           return d.kind == testdriver::DrawRecord::Kind::Graph;
         })) - windowFrames;
}

Scene_Novel* Story(Game& game) { return dynamic_cast<Scene_Novel*>(game.Loop().Current()); }

DevOptions Parse(std::vector<std::string> args) {
  CLI::App app;
  DevOptions options;
  AddDevOptions(app, options);
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  app.parse(args);
  return options;
}

// A script file written again, with a time stamp the watch cannot mistake for the old one.
void Rewrite(const std::string& path, const std::string& bytes) {
  const auto before = std::filesystem::last_write_time(path);
  testsupport::WriteFile(path, bytes);
  std::filesystem::last_write_time(path, before + std::filesystem::file_time_type::duration(2000000000));
}

void PressF5(Game& game) {
  testdriver::SetKey(KEY_INPUT_F5, true);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_F5, false);
}

TEST(DevOptions, WarpNamesAScriptByItsFileNameAndALabel) {
  const struct {
    const char* value;
    const char* path;
    const char* label;
  } cases[] = {
      {"prolouge.txt*play", "data/script/prolouge.txt", "play"},
      {"content/script/explain.txt*menu", "data/script/explain.txt", "menu"},
      {"data/script/reward.txt", "data/script/reward.txt", ""},
  };
  for (const auto& c : cases) {
    const WarpTarget target = ParseWarp(c.value);
    EXPECT_EQ(target.path, c.path) << c.value;
    EXPECT_EQ(target.label, c.label) << c.value;
  }
  const DevOptions options = Parse({"--warp", "a.txt*x", "--dev"});
  EXPECT_EQ(options.warp, "a.txt*x");
  EXPECT_TRUE(options.dev);
}

constexpr const char* kStory =
    "[image storage=data/graphic/NOVEL/frame001.bmp layer=0][sound storage=data/graphic/NOVEL/frame001.bmp knd=SE]"
    "first page[l][er]\r\n"
    "[flag target=seen val=1][message layer=1]\r\n"
    "*second\r\n"
    "second page[s]\r\n";

class Warp : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    for (const char* f : {"frame000.bmp", "frame000b.bmp", "frame001.bmp", "frame001b.bmp"})
      noveltest::CopyData(std::string("graphic/NOVEL/") + f);
    testsupport::WriteFile("data/script/a.txt", kStory);
  }
};

// The warp skips the title and the text before the label, but not what the tags before it set:
// the picture and the window now current (window 1, the tall one); an effect is not played.
TEST_F(Warp, StartsTheStoryAtTheLabel) {
  DevOptions options;
  options.warp = "a.txt*second";
  Game game(ApplyDevOptions(options));
  ASSERT_TRUE(game.RunUntil([&] { return Story(game) != nullptr; }, 50));
  game.Frames(5);
  EXPECT_NE(FrameText().find("second page"), std::string::npos);
  EXPECT_EQ(FrameText().find("first page"), std::string::npos);
  // The picture, then the back panels and frames of both windows.
  EXPECT_EQ(PicturesDrawn(4), 1);
  EXPECT_TRUE(testdriver::Sounds().empty());
  const auto& draws = testdriver::Draws();
  const auto text = std::find_if(draws.begin(), draws.end(), [](const testdriver::DrawRecord& d) {
    return d.kind == testdriver::DrawRecord::Kind::Text;
  });
  ASSERT_NE(text, draws.end());
  EXPECT_LT(text->y, 400);  // in the tall window, not the bottom one
  EXPECT_TRUE(SystemContext::Instance().writer.reloadKey);
  EXPECT_FALSE(SystemContext::Instance().writer.watchScripts);
}

// F5 plays the page again from its label in the changed script; a change with a mistake keeps
// the script that ran, and the mistake shows on screen and on standard error.
TEST_F(Warp, F5ReloadsThePageOrKeepsTheOldScriptWithItsMistakes) {
  DevOptions options;
  options.warp = "a.txt*second";
  Game game(ApplyDevOptions(options));
  ASSERT_TRUE(game.RunUntil([&] { return Story(game) != nullptr; }, 50));
  game.Frames(5);
  Rewrite("data/script/a.txt", "first page[l]\r\n*second\r\nchanged page[s]\r\n");
  PressF5(game);
  game.Frames(5);
  EXPECT_NE(FrameText().find("changed page"), std::string::npos);
  EXPECT_EQ(FrameText().find("second page"), std::string::npos);
  ASSERT_NE(Story(game), nullptr);
  EXPECT_TRUE(Story(game)->ReloadProblems().empty());

  Rewrite("data/script/a.txt", "*second\r\n[imag]broken page[s\r\n[jump target=gone]\r\n");
  PressF5(game);
  game.Frames(5);
  const std::vector<std::string> expected = {
      "data/script/a.txt:2:1: unknown tag [imag]",
      "data/script/a.txt:2:18: [s has no closing ]",
      "data/script/a.txt:3:1: [jump] target=gone: no such label in this script",
  };
  EXPECT_EQ(Story(game)->ReloadProblems(), expected);
  const std::string text = FrameText();
  EXPECT_NE(text.find("changed page"), std::string::npos);  // the old script still runs
  EXPECT_EQ(text.find("broken page"), std::string::npos);
  EXPECT_NE(text.find("Reload refused"), std::string::npos);
  EXPECT_NE(text.find(expected[0]), std::string::npos);
  const auto& faults = ReportedFaults();
  EXPECT_NE(std::find(faults.begin(), faults.end(), expected[2]), faults.end());

  // Mended, the next reload clears the panel.
  Rewrite("data/script/a.txt", "*second\r\nmended page[s]\r\n");
  PressF5(game);
  game.Frames(5);
  EXPECT_TRUE(Story(game)->ReloadProblems().empty());
  EXPECT_NE(FrameText().find("mended page"), std::string::npos);
  EXPECT_EQ(FrameText().find("Reload refused"), std::string::npos);
}

// With --dev a saved script is noticed without a key.
TEST_F(Warp, DevNoticesAChangedScriptOnItsOwn) {
  DevOptions options;
  options.warp = "a.txt*second";
  options.dev = true;
  Game game(ApplyDevOptions(options));
  ASSERT_TRUE(game.RunUntil([&] { return Story(game) != nullptr; }, 50));
  game.Frames(5);
  Rewrite("data/script/a.txt", "*second\r\nsaved page[s]\r\n");
  EXPECT_TRUE(game.RunUntil([] { return FrameText().find("saved page") != std::string::npos; }, 120));
}

// Without either option the game starts at the title and F5 is nothing: players never see the
// writers' keys.
TEST_F(Warp, WithoutTheOptionsTheWritersKeysAreOff) {
  Game game(ApplyDevOptions(DevOptions{}));
  EXPECT_TRUE(game.RunUntil([&] { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }, 50));
  EXPECT_FALSE(SystemContext::Instance().writer.reloadKey);
  EXPECT_FALSE(SystemContext::Instance().writer.watchScripts);
}

}  // namespace
