// The frame loop through real passes on the headless kit: pass and switch order, the ways the
// loop ends, and the save file left behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/FrameLoop.h"
#include "app/SceneFactory.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"
#include "system/Settings.h"

using testsupport::Game;

namespace {

std::vector<std::string> gLog;
int gFinishAfter = 2;  // the scene made for Ini ends on this update
SceneId gNextId = SceneId::Title;

// A scene that writes what happens to it into gLog.
class LogScene : public SceneBase {
 public:
  explicit LogScene(const SceneId sceneId) : id(static_cast<int>(sceneId)) { gLog.push_back("make " + std::to_string(id)); }
  ~LogScene() override {
    // After DxLib_End the kit answers nothing; a scene deleted then says so.
    gLog.push_back(std::string(ProcessMessage() != 0 ? "delete-after-end " : "delete ") + std::to_string(id));
  }
  int Update() override {
    gLog.push_back("update " + std::to_string(id));
    return id == 0 && ++updates == gFinishAfter ? 1 : 0;
  }
  SceneId NextScene() const override {
    gLog.push_back("next " + std::to_string(id));
    return gNextId;
  }
  void Finish() override { gLog.push_back("finish " + std::to_string(id)); }

 private:
  int id;
  int updates = 0;
};

std::unique_ptr<SceneBase> MakeLogScene(const SceneId id) { return std::make_unique<LogScene>(id); }

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    gLog.clear();
    gFinishAfter = 2;
    gNextId = SceneId::Title;
  }
};

TEST_F(FrameLoopTest, NextSceneIsMadeBeforeTheOldOneFinishesAndGoes) {
  Game game(MakeLogScene);
  game.Frames(3);
  const std::vector<std::string> expected = {"make 0",   "update 0", "update 0", "next 0",
                                             "make 1",   "finish 0", "delete 0", "update 1"};
  EXPECT_EQ(gLog, expected);
}

TEST_F(FrameLoopTest, ShutdownDeletesTheCurrentSceneAfterTheKitWithoutFinish) {
  gFinishAfter = 100;
  Game game(MakeLogScene);
  game.Frames(1);
  testdriver::SetKey(testsupport::kEscape, true);
  EXPECT_FALSE(game.Frame());
  game.Shutdown();
  const std::vector<std::string> expected = {"make 0", "update 0", "update 0", "delete-after-end 0"};
  EXPECT_EQ(gLog, expected);
}

TEST_F(FrameLoopTest, TheQuitIdEndsTheLoopOnTheNextPass) {
  gNextId = SceneId::Quit;
  gFinishAfter = 1;
  Game game(MakeLogScene);
  EXPECT_TRUE(game.Frame());   // the scene ends; no scene follows
  EXPECT_FALSE(game.Frame());  // one more present, then the loop ends
  EXPECT_EQ(gLog.back(), "delete 0");
}

TEST_F(FrameLoopTest, ClosingTheWindowEndsTheLoopAndSaves) {
  Game game(MakeLogScene);
  game.Frames(2);
  testdriver::RequestQuit();
  EXPECT_FALSE(game.Frame());
  game.Shutdown();
  EXPECT_EQ(testsupport::ReadFile("save000.sav"), std::string(10, '\0'));
}

// --windowed and --fullscreen choose for this run over the settings; without them the window
// opens as the settings say.
struct WindowCase {
  const char* name;
  const char* settingsFullscreen;
  WindowChoice choice;
  int windowModeFlag;  // GetWindowModeFlag after start-up
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class StartupWindow : public FrameLoopTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(StartupWindow, OpensAsAsked) {
  testsupport::WriteFile(Settings::DefaultPath(), std::string("fullscreen = ") + GetParam().settingsFullscreen + "\n");
  testdriver::Enable();
  FrameLoop loop(MakeLogScene);
  ASSERT_EQ(loop.Startup(GetParam().choice), 0);
  EXPECT_EQ(GetWindowModeFlag(), GetParam().windowModeFlag);
  loop.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupWindow,
    ::testing::Values(WindowCase{"AsLeftInFullScreen", "true", WindowChoice::AsLeft, FALSE},
                      WindowCase{"AsLeftInAWindow", "false", WindowChoice::AsLeft, TRUE},
                      WindowCase{"WindowedOverFullScreen", "true", WindowChoice::Windowed, TRUE},
                      WindowCase{"FullScreenOverAWindow", "false", WindowChoice::Fullscreen, FALSE}),
    [](const auto& test) { return std::string(test.param.name); });

// Escape held at the end of any pass ends the program, whatever the scene.
std::optional<SceneId> gStartScene;  // made in place of the first scene
std::unique_ptr<SceneBase> StartIn(const SceneId id) {
  if (id == SceneId::Ini && gStartScene.has_value()) return CreateScene(*std::exchange(gStartScene, std::nullopt));
  return CreateScene(id);
}

class EscapeInEveryScene : public FrameLoopTest, public ::testing::WithParamInterface<SceneId> {};

TEST_P(EscapeInEveryScene, EndsTheProgramAndWritesTheSaveFile) {
  gStartScene = GetParam();
  Game game(StartIn);
  game.Frames(3);
  ASSERT_FALSE(game.Ended());
  testdriver::SetKey(testsupport::kEscape, true);
  EXPECT_FALSE(game.Frame());
  EXPECT_EQ(game.Shutdown(), 0);
  EXPECT_EQ(testsupport::ReadFile("save000.sav").size(), 10u);
}

TEST_P(EscapeInEveryScene, TappedBetweenTwoFramesEndsTheProgramToo) {
  gStartScene = GetParam();
  Game game(StartIn);
  game.Frames(3);
  testdriver::SetKey(testsupport::kEscape, true);
  testdriver::SetKey(testsupport::kEscape, false);
  EXPECT_FALSE(game.Frame());
  EXPECT_EQ(game.Shutdown(), 0);
  EXPECT_EQ(testsupport::ReadFile("save000.sav").size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EscapeInEveryScene,
                         ::testing::Values(SceneId::Ini, SceneId::Title, SceneId::Prologue, SceneId::Kartova,
                                           SceneId::Explanation, SceneId::Album));

}  // namespace
