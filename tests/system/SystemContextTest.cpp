// Input and loaders as the frame loop sees them, driven through real passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

using testsupport::Game;

namespace {

// A scene that does nothing, so the context alone is observed.
class IdleScene : public SceneBase {
 public:
  int Update() override { return 0; }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
};
std::unique_ptr<SceneBase> MakeIdle(SceneId) { return std::make_unique<IdleScene>(); }

class SystemContextTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::EnterTempDataDir(); }
  SystemContext& context = SystemContext::Instance();
};

TEST_F(SystemContextTest, HoldCountersWrapAfter255) {
  Game game(MakeIdle);
  testdriver::SetKey(30, true);
  game.Frames(255);
  EXPECT_EQ(context.keyHold[30], 255);
  game.Frame();
  EXPECT_EQ(context.keyHold[30], 0);  // a part testing "held" sees it released for one frame
  game.Frame();
  EXPECT_EQ(context.keyHold[30], 1);
  testdriver::SetKey(30, false);
  game.Frame();
  EXPECT_EQ(context.keyHold[30], 0);
}

TEST_F(SystemContextTest, ReleaseEdgesStartWithTheFirstClickInTheWindow) {
  Game game(MakeIdle);
  // Pressed and released outside the window: nothing is logged, so no edge.
  testdriver::SetMouse(-5, 10);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  game.Frame();
  testdriver::SetMouseButtons(0);
  game.Frame();
  EXPECT_EQ(context.mouse.released, 0);
  EXPECT_FALSE(IsConfirm());

  // The first logged click: held on the next frame, so its release is seen.
  testdriver::SetMouse(100, 120);
  testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
  game.Frame();
  EXPECT_EQ(context.mouse.released, 0);
  testdriver::SetMouseButtons(0);
  game.Frame();
  EXPECT_EQ(context.mouse.released, MOUSE_INPUT_LEFT);
  EXPECT_TRUE(IsConfirm());
  EXPECT_EQ(MousePosition(), std::make_pair(100.0f, 120.0f));
  game.Frame();
  EXPECT_EQ(context.mouse.released, 0);
}

// A quick click, a touchpad tap or a tapped key goes down and up before the game looks: it is
// seen held for that frame and released on the next, the first click in the window included.
TEST_F(SystemContextTest, ATapBetweenTwoFramesIsHeldForOneFrameAndReleasedOnTheNext) {
  Game game(MakeIdle);
  testdriver::SetMouse(100, 120);
  for (const int button : {MOUSE_INPUT_LEFT, MOUSE_INPUT_RIGHT, MOUSE_INPUT_LEFT}) {
    testdriver::SetMouseButtons(button);
    testdriver::SetMouseButtons(0);
    game.Frame();
    EXPECT_EQ(GetMouseInput(), button);
    EXPECT_EQ(context.mouse.released, 0);
    game.Frame();
    EXPECT_EQ(context.mouse.released, button) << button;
    game.Frame();
    EXPECT_EQ(context.mouse.released, 0);
  }

  testdriver::SetKey(testsupport::kEnter, true);
  testdriver::SetKey(testsupport::kEnter, false);
  game.Frame();
  EXPECT_EQ(context.keyHold[testsupport::kEnter], 1);
  EXPECT_TRUE(IsConfirm());
  game.Frame();
  EXPECT_EQ(context.keyHold[testsupport::kEnter], 0);
}

TEST_F(SystemContextTest, TwoTapsBeforeOneFrameAreTwoReleasesOnFollowingFrames) {
  Game game(MakeIdle);
  testdriver::SetMouse(100, 120);
  for (int i = 0; i < 2; ++i) {
    testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
    testdriver::SetMouseButtons(0);
  }
  int released = 0;
  for (int frame = 0; frame < 6; ++frame) {
    game.Frame();
    released += context.mouse.released == MOUSE_INPUT_LEFT ? 1 : 0;
  }
  EXPECT_EQ(released, 2);
}

TEST_F(SystemContextTest, InputQuestions) {
  struct Case {
    int key;          // held this frame, 0 for none
    int releasedMask; // buttons released this frame
    bool confirm, cancel, skip;
  };
  const Case cases[] = {
      {0, 0, false, false, false},
      {testsupport::kEnter, 0, true, false, false},
      {testsupport::kBackSpace, 0, false, true, false},
      {testsupport::kLeftCtrl, 0, false, false, true},
      {testsupport::kRightCtrl, 0, false, false, true},
      {0, MOUSE_INPUT_LEFT, true, false, false},
      {0, MOUSE_INPUT_RIGHT, false, true, false},
      {0, MOUSE_INPUT_MIDDLE, false, false, false},
  };
  Game game(MakeIdle);
  testdriver::SetMouse(10, 10);
  for (const Case& c : cases) {
    testdriver::ReleaseAllKeys();
    if (c.releasedMask != 0) {
      testdriver::SetMouseButtons(c.releasedMask);
      game.Frame();
      testdriver::SetMouseButtons(0);
    }
    if (c.key != 0) testdriver::SetKey(c.key, true);
    game.Frame();
    EXPECT_EQ(IsConfirm(), c.confirm) << c.key << "/" << c.releasedMask;
    EXPECT_EQ(IsCancel(), c.cancel) << c.key << "/" << c.releasedMask;
    EXPECT_EQ(IsSkip(), c.skip) << c.key << "/" << c.releasedMask;
  }
}

// A press of Enter or BackSpace acts once however many frames it lasts; held past the first
// delay it repeats at a steady rate, the way the keyboard's own repeat does. Ctrl still acts on
// every frame it is held, since holding it is what hurries.
TEST_F(SystemContextTest, EnterAndBackSpaceActOncePerPressThenRepeatWhileHeld) {
  const struct {
    int key;
    bool (*question)();
  } keys[] = {{testsupport::kEnter, IsConfirm}, {testsupport::kBackSpace, IsCancel}};
  Game game(MakeIdle);
  for (const auto& k : keys) {
    testdriver::ReleaseAllKeys();
    game.Frame();
    // Short presses of 3 and 6 frames: one action each.
    for (const int frames : {3, 6}) {
      testdriver::SetKey(k.key, true);
      int acted = 0;
      for (int i = 0; i < frames; ++i) acted += (game.Frame(), k.question()) ? 1 : 0;
      testdriver::SetKey(k.key, false);
      game.Frame();
      EXPECT_FALSE(k.question());
      EXPECT_EQ(acted, 1) << k.key << " held " << frames << " frames";
    }
    // Held for a second: the press, nothing for the first delay, then a steady repeat.
    testdriver::SetKey(k.key, true);
    std::vector<int> actedAtMs;
    const int startMs = NowMs() + 16;
    for (int i = 0; i < 63; ++i)
      if (game.Frame(), k.question()) actedAtMs.push_back(NowMs() - startMs);
    ASSERT_GE(actedAtMs.size(), 3u) << k.key;
    EXPECT_EQ(actedAtMs[0], 0);
    EXPECT_GE(actedAtMs[1], KeyRepeat::kFirstDelayMs);
    EXPECT_LT(actedAtMs[1], KeyRepeat::kFirstDelayMs + 16);
    for (size_t i = 2; i < actedAtMs.size(); ++i) {
      EXPECT_GE(actedAtMs[i] - actedAtMs[i - 1], KeyRepeat::kIntervalMs - 16) << k.key;
      EXPECT_LE(actedAtMs[i] - actedAtMs[i - 1], KeyRepeat::kIntervalMs + 16) << k.key;
    }
    // About a second's worth: the press plus (1000 - 400) / 50 repeats, give or take a frame.
    EXPECT_NEAR(static_cast<int>(actedAtMs.size()), 13, 1) << k.key;
  }
  // Ctrl as before: every frame it is held.
  testdriver::ReleaseAllKeys();
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  int skipping = 0;
  for (int i = 0; i < 40; ++i) skipping += (game.Frame(), IsSkip()) ? 1 : 0;
  EXPECT_EQ(skipping, 40);
}

// The keys the game added act on their press however long they are held, past the hold
// counter's wrap at 256 frames; the ones that step through a list also repeat like the keyboard.
TEST_F(SystemContextTest, TheGamesOwnKeysActOncePerPressAndRepeatAtTheKeyboardsRatePastTheWrap) {
  constexpr int kFrames = 300;
  // Held from the first frame to the last: the press, then a repeat every interval after the delay.
  constexpr int kHeldMs = (kFrames - 1) * 16;
  constexpr int kActs = 1 + (kHeldMs - KeyRepeat::kFirstDelayMs) / KeyRepeat::kIntervalMs + 1;
  // F1 is left to the settings screen's own test: it opens the screen, whose clock stands still.
  const int keys[] = {KEY_INPUT_S,    KEY_INPUT_L,    KEY_INPUT_HOME, KEY_INPUT_END,
                      KEY_INPUT_PGUP, KEY_INPUT_PGDN, KEY_INPUT_UP,   KEY_INPUT_DOWN};
  Game game(MakeIdle);
  for (const int key : keys) {
    testdriver::ReleaseAllKeys();
    game.Frame();
    testdriver::SetKey(key, true);
    int pressed = 0, acted = 0;
    bool wrapped = false;
    for (int i = 0; i < kFrames; ++i) {
      game.Frame();
      pressed += IsKeyPressed(key) ? 1 : 0;
      acted += IsKeyRepeated(key) ? 1 : 0;
      wrapped = wrapped || (i > 0 && context.keyHold[key] == 1);
    }
    EXPECT_TRUE(wrapped) << key << ": the hold counter itself still wraps";
    EXPECT_EQ(pressed, 1) << key;
    EXPECT_EQ(acted, kActs) << key;
    // Let go for a frame and pressed again: a second press.
    testdriver::SetKey(key, false);
    game.Frame();
    EXPECT_FALSE(IsKeyPressed(key) || IsKeyRepeated(key)) << key;
    testdriver::SetKey(key, true);
    game.Frame();
    EXPECT_TRUE(IsKeyPressed(key) && IsKeyRepeated(key)) << key;
  }
}

TEST_F(SystemContextTest, TheFrameClockIsFixedForTheFrame) {
  Game game(MakeIdle);
  testdriver::SetClock(1000);
  game.Frame(0);
  testdriver::AdvanceClock(5);
  EXPECT_EQ(NowMs(), 1000);
  EXPECT_EQ(GetNowCount(), 1005);
}

TEST_F(SystemContextTest, LoadersStopAfterSixteenMillisecondsOfTheKitClock) {
  std::string table;
  for (int id = 0; id < 5000; ++id) table += std::to_string(id) + ",0,0,1,0,0,0,0,0\r\n";
  testsupport::WriteFile("data/data/cd.csv", table);
  Game game(MakeIdle);
  context.cards.Begin();
  testdriver::SetClockAdvancePerRead(1);
  // Each round reads the clock once and a batch of 100 lines: sixteen rounds fit the budget.
  EXPECT_EQ(context.StepLoaders(), 1);
  EXPECT_EQ(context.cards.Records().size(), 1600u);
  while (context.StepLoaders() == 1) {
  }
  EXPECT_EQ(context.cards.Records().size(), 5000u);
  EXPECT_EQ(context.cards.Handle(), 0);
}

}  // namespace
