// The frame loop through real passes on the headless kit: pass and switch order, the ways the
// loop ends, and the save file left behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameMenu.h"
#include "app/PushedFrame.h"
#include "app/SceneFactory.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "support/RealData.h"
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
  testdriver::RequestQuit();
  EXPECT_FALSE(game.Frame());
  game.Shutdown();
  const std::vector<std::string> expected = {"make 0", "update 0", "delete-after-end 0"};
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

// Escape on the title (and while loading) ends the program; in any other scene it opens the
// game's menu, which Escape closes again; Ctrl+Q ends the program from every scene. The save
// file is written either way.
std::optional<SceneId> gStartScene;  // made in place of the first scene
std::unique_ptr<SceneBase> StartIn(const SceneId id) {
  if (id == SceneId::Ini && gStartScene.has_value()) return CreateScene(*std::exchange(gStartScene, std::nullopt));
  return CreateScene(id);
}

struct EscapeCase {
  SceneId scene;
  bool quits;  // Escape ends the program there
};

class EscapeInEveryScene : public FrameLoopTest, public ::testing::WithParamInterface<EscapeCase> {
 protected:
  void SetUp() override {
    FrameLoopTest::SetUp();
    // The stories need their scripts, or they end at once.
    testsupport::EnterRealData();
  }
};

bool MenuOpen(Game& game) { return dynamic_cast<const GameMenu*>(game.Loop().Topmost()) != nullptr; }

TEST_P(EscapeInEveryScene, EndsTheProgramOnTheTitleElseOpensAndClosesTheMenu) {
  gStartScene = GetParam().scene;
  Game game(StartIn);
  game.Frames(3);
  ASSERT_FALSE(game.Ended());
  // Tapped between two frames counts as well as held.
  testdriver::SetKey(testsupport::kEscape, true);
  testdriver::SetKey(testsupport::kEscape, false);
  if (GetParam().quits) {
    EXPECT_FALSE(game.Frame());
  } else {
    ASSERT_TRUE(game.Frame());
    EXPECT_TRUE(MenuOpen(game));
    ASSERT_TRUE(game.Frame());  // the tap's release
    testdriver::SetKey(testsupport::kEscape, true);
    ASSERT_TRUE(game.Frame());
    testdriver::SetKey(testsupport::kEscape, false);
    EXPECT_FALSE(MenuOpen(game));
    ASSERT_TRUE(game.Frame());
    testdriver::SetKey(KEY_INPUT_LCONTROL, true);
    testdriver::SetKey(KEY_INPUT_Q, true);
    EXPECT_FALSE(game.Frame());
  }
  EXPECT_EQ(game.Shutdown(), 0);
  EXPECT_EQ(testsupport::ReadFile("save000.sav").size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EscapeInEveryScene,
                         ::testing::Values(EscapeCase{SceneId::Ini, true}, EscapeCase{SceneId::Title, true},
                                           EscapeCase{SceneId::Prologue, false}, EscapeCase{SceneId::Kartova, false},
                                           EscapeCase{SceneId::Explanation, false}, EscapeCase{SceneId::Album, false}),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.scene)); });

}  // namespace

// A frame a scene pushes over itself: it writes into gLog what it is given.
class LogFrame : public PushedFrame {
 public:
  ~LogFrame() override { gLog.push_back("frame gone"); }
  int Update() override {
    gLog.push_back(std::string("frame") + (IsKeyPressed(KEY_INPUT_L) ? " L" : ""));
    return IsKeyPressed(KEY_INPUT_BACK) ? 1 : 0;
  }
  void DrawAlone() const override { gLog.push_back("frame drawn"); }
  void Dismissed() override { gLog.push_back("frame dismissed"); }
  bool OfScene() const override { return true; }
};

// A scene that asks for a LogFrame when L is pressed, and notes what it sees under it.
class PushingScene : public SceneBase {
 public:
  int Update() override {
    const bool pressed = IsKeyPressed(KEY_INPUT_L);
    gLog.push_back(std::string("scene") + (pressed ? " L" : "") + " " + std::to_string(NowMs() - startMs));
    if (pressed) wanted = true;
    return gFinishAfter == 0 ? 1 : 0;
  }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override { gLog.push_back("finish"); }
  std::unique_ptr<PushedFrame> TakeFrameToPush() override {
    if (!std::exchange(wanted, false)) return nullptr;
    return std::make_unique<LogFrame>();
  }
  int startMs = NowMs();

 private:
  bool wanted = false;
};

std::unique_ptr<SceneBase> MakePushingScene(const SceneId id) {
  if (id == SceneId::Ini) return std::make_unique<PushingScene>();
  return std::make_unique<LogScene>(id);
}

// The frame is drawn on the frame that asked for it and reads the input from the next one on,
// while the scene under it sees no key and its clock stands; Escape dismisses it and the program
// goes on, the scene's clock going on where it stood.
TEST_F(FrameLoopTest, AFrameTheSceneAsksForTakesTheInputOverAStillScene) {
  gFinishAfter = 100;
  Game game(MakePushingScene);
  game.Frame();
  auto* scene = static_cast<PushingScene*>(game.Loop().Current());
  scene->startMs = NowMs();
  gLog.clear();
  testdriver::SetKey(KEY_INPUT_L, true);
  game.Frame(16);
  testdriver::SetKey(KEY_INPUT_L, false);
  game.Frame(16);
  testdriver::SetKey(KEY_INPUT_L, true);
  game.Frame(16);
  testdriver::SetKey(KEY_INPUT_L, false);
  testdriver::SetKey(testsupport::kEscape, true);
  EXPECT_TRUE(game.Frame(16)) << "Escape closes the frame, not the program";
  testdriver::SetKey(testsupport::kEscape, false);
  game.Frame(16);
  // The clock stands at the first frame under the frame, and goes on from there.
  const std::vector<std::string> expected = {"scene L 16", "frame drawn", "scene 32", "frame", "scene 32", "frame L",
                                             "scene 32",   "frame",       "frame dismissed", "frame gone", "scene 48"};
  EXPECT_EQ(gLog, expected);
}

// A scene that ends while its frame is up takes the frame with it, before it finishes.
TEST_F(FrameLoopTest, TheScenesFrameGoesBeforeTheScene) {
  gFinishAfter = 100;
  Game game(MakePushingScene);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_L, true);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_L, false);
  gFinishAfter = 0;
  gLog.clear();
  game.Frame();
  game.Frame();
  ASSERT_FALSE(gLog.empty());
  const std::vector<std::string> afterScene(gLog.begin() + 1, gLog.end());  // the scene's last update
  EXPECT_EQ(afterScene, (std::vector<std::string>{"frame", "make 1", "frame gone", "finish", "update 1"}));
}
