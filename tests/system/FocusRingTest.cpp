// The keys' focus: where a step lands, and how keys, mouse and clicks share the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "app/PushedFrame.h"
#include "app/SceneBase.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

using Direction = FocusRing::Direction;
using Target = FocusRing::Target;

Target Box(const float x, const float y, const float w = 40, const float h = 20) { return {x, y, w, h, 0, {}}; }

TEST(FocusRingStep, LandsOnTheNearestTargetAheadWithSidewaysCountingDouble) {
  // A title's column of entries, a row of cards under it and a button far right.
  const std::vector<Target> screen = {
      Box(100, 100), Box(100, 150), Box(100, 200),               // 0-2: the column
      Box(60, 300), Box(110, 300), Box(160, 300), Box(210, 300),  // 3-6: the row
      Box(700, 40),                                              // 7: alone in a corner
  };
  struct Case {
    int from;
    Direction d;
    int expected;
  };
  const Case cases[] = {
      {0, Direction::Down, 1},   {1, Direction::Down, 2},  {1, Direction::Up, 0},
      {0, Direction::Up, 7},     // the corner is the only thing higher, however far aside
      {2, Direction::Down, 4},   // straight below beats the nearer one a little aside
      {4, Direction::Left, 3},   {4, Direction::Right, 5}, {6, Direction::Right, 7},
      {3, Direction::Left, 3},   // nothing ahead: stays
      {5, Direction::Up, 2},     {7, Direction::Down, 6},  {7, Direction::Right, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FocusRing::Step(screen, c.from, c.d), c.expected)
        << "from " << c.from << " direction " << static_cast<int>(c.d);
  // Targets on one line are never above or below one another.
  const std::vector<Target> row = {Box(0, 0), Box(50, 0)};
  EXPECT_EQ(FocusRing::Step(row, 0, Direction::Down), 0);
  EXPECT_EQ(FocusRing::Step(row, 0, Direction::Up), 0);
  EXPECT_EQ(FocusRing::Step({}, 0, Direction::Up), 0);
}

// A scene with three buttons in a row and a slider; it counts the clicks each button takes and
// the wheel notches the slider gets, the way screens read their input.
class ButtonsScene : public SceneBase {
 public:
  int Update() override {
    const auto [x, y] = MousePosition();
    if (hidden) return 0;
    for (int i = 0; i < 3; ++i) {
      const float left = 100.0f + static_cast<float>(i) * 100 + (shifted ? 10.0f : 0.0f);
      OfferFocus(left, 100, 80, 40);
      if (IsConfirm() && x >= left && x < left + 80 && y >= 100 && y < 140) ++clicks[i];
    }
    OfferFocus(100, 300, 80, 40, 0, FocusRing::Kind::Slider);
    if (x >= 100 && x < 180 && y >= 300 && y < 340) notches += WheelNotches();
    for (int i = 0; choices && i < 2; ++i) {
      const float top = 200.0f + static_cast<float>(i) * 40;
      OfferFocus(400, top, 200, 30, 0, FocusRing::Kind::Choice);
      if (IsConfirm() && x >= 400 && x < 600 && y >= top && y < top + 30) ++chosen[i];
    }
    return 0;
  }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
  std::unique_ptr<PushedFrame> TakeFrameToPush() override;
  static inline int clicks[3] = {};
  static inline bool openPanel = false;
  static inline int notches = 0;
  static inline bool hidden = false;
  static inline bool shifted = false;
  static inline bool choices = false;  // a story's question under the buttons
  static inline int chosen[2] = {};
};

// A panel over the scene with two buttons of its own, counting their clicks; BackSpace closes it.
class PanelFrame : public PushedFrame {
 public:
  int Update() override {
    const auto [x, y] = MousePosition();
    for (int i = 0; i < 2; ++i) {
      const float left = 300.0f + static_cast<float>(i) * 100;
      OfferFocus(left, 450, 80, 40);
      if (IsConfirm() && x >= left && x < left + 80 && y >= 450 && y < 490) ++clicks[i];
    }
    return IsCancel() ? 1 : 0;
  }
  static inline int clicks[2] = {};
};

std::unique_ptr<PushedFrame> ButtonsScene::TakeFrameToPush() {
  if (!std::exchange(openPanel, false)) return nullptr;
  return std::make_unique<PanelFrame>();
}

bool RingDrawn() {
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Box && !d.fill) return true;
  return false;
}

class FocusRingGame : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    ButtonsScene::clicks[0] = ButtonsScene::clicks[1] = ButtonsScene::clicks[2] = 0;
    ButtonsScene::notches = 0;
    ButtonsScene::hidden = false;
    ButtonsScene::shifted = false;
    ButtonsScene::choices = false;
    ButtonsScene::chosen[0] = ButtonsScene::chosen[1] = 0;
    ButtonsScene::openPanel = false;
    PanelFrame::clicks[0] = PanelFrame::clicks[1] = 0;
  }
  static std::unique_ptr<SceneBase> Make(SceneId) { return std::make_unique<ButtonsScene>(); }
  void Press(testsupport::Game& game, const int key) {
    testdriver::SetKey(key, true);
    game.Frame();
    testdriver::SetKey(key, false);
    game.Frame();
  }
  void PressPad(testsupport::Game& game, const testdriver::PadButton b) {
    testdriver::SetPadButton(1, b, true);
    game.Frame();
    testdriver::SetPadButton(1, b, false);
    game.Frame();
  }
  const FocusRing& focus = SystemContext::Instance().focus;
};

TEST_F(FocusRingGame, KeysSteerAndClickAndTheMouseTakesOverWhenItMoves) {
  testsupport::Game game(Make);
  testdriver::SetMouse(5, 5);
  game.Frames(3);
  EXPECT_EQ(focus.Focused(), nullptr);
  // The first arrow shows the ring on the first target; the next ones move it.
  Press(game, KEY_INPUT_RIGHT);
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->x, 100);
  Press(game, KEY_INPUT_RIGHT);
  EXPECT_EQ(focus.Focused()->x, 200);
  // The ring is drawn in gold around it.
  bool ringed = false;
  for (const auto& d : testdriver::Draws())
    ringed = ringed || (d.kind == testdriver::DrawRecord::Kind::Box && !d.fill && d.x == 195 && d.y == 95);
  EXPECT_TRUE(ringed);
  Press(game, KEY_INPUT_SPACE);
  Press(game, KEY_INPUT_RETURN);
  EXPECT_EQ(ButtonsScene::clicks[1], 2);
  EXPECT_EQ(ButtonsScene::clicks[0] + ButtonsScene::clicks[2], 0);
  // Tab goes on in offer order and wraps; Shift+Tab goes back.
  Press(game, KEY_INPUT_TAB);
  Press(game, KEY_INPUT_TAB);
  EXPECT_EQ(focus.Focused()->y, 300);
  Press(game, KEY_INPUT_TAB);
  EXPECT_EQ(focus.Focused()->x, 100);
  testdriver::SetKey(KEY_INPUT_LSHIFT, true);
  Press(game, KEY_INPUT_TAB);
  testdriver::SetKey(KEY_INPUT_LSHIFT, false);
  EXPECT_EQ(focus.Focused()->y, 300);
  // On a slider, Left and Right step it instead of leaving it.
  Press(game, KEY_INPUT_RIGHT);
  Press(game, KEY_INPUT_RIGHT);
  Press(game, KEY_INPUT_LEFT);
  EXPECT_EQ(ButtonsScene::notches, 1);
  EXPECT_EQ(focus.Focused()->y, 300);
  // The mouse moves onto the third button: the focus follows, the pointer is the mouse's, and a
  // click there counts once.
  testdriver::SetMouse(320, 120);
  game.Frames(2);
  EXPECT_FALSE(focus.Steering());
  EXPECT_EQ(focus.Focused()->x, 300);
  testsupport::Click(game, 320, 120);
  EXPECT_EQ(ButtonsScene::clicks[2], 1);
  // Moved off every target, the mouse's Enter acts where it points, as before: on nothing.
  testdriver::SetMouse(5, 5);
  game.Frame();
  Press(game, KEY_INPUT_RETURN);
  EXPECT_EQ(ButtonsScene::clicks[0] + ButtonsScene::clicks[1] + ButtonsScene::clicks[2], 3);
}

TEST_F(FocusRingGame, ARingThatLandsByItselfTakesNoPressUntilItHasBeenSeen) {
  testsupport::Game game(Make);
  game.Frames(2);
  Press(game, KEY_INPUT_RIGHT);
  Press(game, KEY_INPUT_RIGHT);
  ASSERT_EQ(focus.Focused()->x, 200);
  // The buttons go away, as a screen's do while text is read with Space, and come back: the
  // ring stays on its own button and takes presses at once.
  ButtonsScene::hidden = true;
  game.Frames(5);
  ButtonsScene::hidden = false;
  game.Frame();
  Press(game, KEY_INPUT_SPACE);
  EXPECT_EQ(ButtonsScene::clicks[1], 1);
  // Gone for good (the buttons laid out anew): the nearest takes over after a moment, but a
  // Space meant for the text takes nothing until an arrow moves the ring on from there.
  ButtonsScene::shifted = true;
  game.Frames(22);
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->x, 210);
  EXPECT_FALSE(focus.Acting());
  Press(game, KEY_INPUT_SPACE);
  game.Frames(40);
  Press(game, KEY_INPUT_SPACE);
  EXPECT_EQ(ButtonsScene::clicks[0] + ButtonsScene::clicks[1] + ButtonsScene::clicks[2], 1);
  Press(game, KEY_INPUT_LEFT);
  EXPECT_EQ(focus.Focused()->x, 110);
  EXPECT_TRUE(focus.Acting());
  Press(game, KEY_INPUT_SPACE);
  EXPECT_EQ(ButtonsScene::clicks[0], 1);
}

TEST_F(FocusRingGame, AQuestionThatComesUpTakesTheRingThatLandedByItself) {
  testsupport::Game game(Make);
  game.Frames(2);
  Press(game, KEY_INPUT_RIGHT);
  Press(game, KEY_INPUT_RIGHT);
  ButtonsScene::shifted = true;  // the ring stands in on the nearest button, as on a story's page
  game.Frames(22);
  ASSERT_EQ(focus.Focused()->x, 210);
  // The page's question comes up: the ring waits on its first answer, not on the button, and a
  // Space meant for the text still chooses nothing; an arrow goes on to the next answer.
  ButtonsScene::choices = true;
  game.Frames(2);
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->y, 200);
  Press(game, KEY_INPUT_SPACE);
  EXPECT_EQ(ButtonsScene::chosen[0], 0);
  Press(game, KEY_INPUT_DOWN);
  Press(game, KEY_INPUT_RETURN);
  EXPECT_EQ(ButtonsScene::chosen[1], 1);
  EXPECT_EQ(ButtonsScene::clicks[0] + ButtonsScene::clicks[1] + ButtonsScene::clicks[2], 0);
}

TEST_F(FocusRingGame, APadSteersConfirmsAndLetsGoWhenUnplugged) {
  testsupport::Game game(Make);
  game.Frames(2);
  using testdriver::PadButton;
  const auto press = [&](const PadButton b) { PressPad(game, b); };
  press(PadButton::Right);
  press(PadButton::Right);
  press(PadButton::A);
  EXPECT_EQ(ButtonsScene::clicks[1], 1);
  // The stick steers like the D-pad, once per push past its mark.
  testdriver::SetPadAxis(1, testdriver::PadAxis::LeftX, 30000);
  game.Frame();
  testdriver::SetPadAxis(1, testdriver::PadAxis::LeftX, 14000);  // still past the release mark
  game.Frame();
  testdriver::SetPadAxis(1, testdriver::PadAxis::LeftX, 0);
  game.Frame();
  EXPECT_EQ(focus.Focused()->x, 300);
  // A trigger hurries as Ctrl does; B cancels as BackSpace does.
  testdriver::SetPadAxis(1, testdriver::PadAxis::RightTrigger, 32000);
  game.Frame();
  EXPECT_TRUE(IsSkip());
  testdriver::SetPadButton(1, PadButton::B, true);
  game.Frame();
  EXPECT_TRUE(IsCancel());
  // Two pads hold the same button; one letting go keeps it held, the other's unplugging frees it.
  testdriver::SetPadButton(2, PadButton::B, true);
  testdriver::SetPadButton(1, PadButton::B, false);
  game.Frames(2);
  EXPECT_NE(SystemContext::Instance().keyHold[KEY_INPUT_BACK], 0);
  testdriver::UnplugPad(2);
  testdriver::UnplugPad(1);
  game.Frame();
  EXPECT_EQ(SystemContext::Instance().keyHold[KEY_INPUT_BACK], 0);
  EXPECT_FALSE(IsSkip());
}

// With a pad in hand, a panel that opens takes the ring at once, so the first press acts there;
// closed, the ring is back on what it stood on before. The ring is not drawn while the mouse
// is in charge.
TEST_F(FocusRingGame, APanelTakesTheRingAtOnceAndGivesItBack) {
  testsupport::Game game(Make);
  testdriver::SetMouse(5, 5);
  game.Frames(2);
  using testdriver::PadButton;
  const auto press = [&](const PadButton b) { PressPad(game, b); };
  press(PadButton::Right);
  press(PadButton::Right);
  ASSERT_EQ(focus.Focused()->x, 200);
  ButtonsScene::openPanel = true;
  game.Frames(3);
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->x, 300);
  press(PadButton::A);
  EXPECT_EQ(PanelFrame::clicks[0], 1);
  press(PadButton::B);  // closes the panel
  game.Frame();
  ASSERT_NE(focus.Focused(), nullptr);
  EXPECT_EQ(focus.Focused()->x, 200);
  EXPECT_TRUE(RingDrawn());
  press(PadButton::A);
  EXPECT_EQ(ButtonsScene::clicks[1], 1);
  // The mouse takes over: no ring, even where the mouse points at the focus.
  testdriver::SetMouse(220, 120);
  game.Frames(2);
  EXPECT_FALSE(RingDrawn());
}

// Enter held from the screen before (text read through) does not act, by its repeat, on the
// panel the ring lands on; once let go, the next press does.
TEST_F(FocusRingGame, EnterHeldIntoANewPanelWaitsToBeLetGo) {
  testsupport::Game game(Make);
  testdriver::SetMouse(5, 5);
  game.Frames(2);
  Press(game, KEY_INPUT_RIGHT);
  testdriver::SetKey(KEY_INPUT_RETURN, true);
  ButtonsScene::openPanel = true;
  game.Frames(90);  // long past the keyboard's repeat delay
  EXPECT_EQ(PanelFrame::clicks[0] + PanelFrame::clicks[1], 0);
  testdriver::SetKey(KEY_INPUT_RETURN, false);
  game.Frame();
  Press(game, KEY_INPUT_RETURN);
  EXPECT_EQ(PanelFrame::clicks[0], 1);
}

}  // namespace
