// The screens' hints speak of the device the player used last.
#include <gtest/gtest.h>

#include <string>

#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"
#include "system/Hints.h"

namespace {

TEST(Hints, NameTheKeyOrButtonOfTheDeviceUsedLast) {
  testsupport::EnterTempDataDir();
  testsupport::Game game;
  game.Frames(2);
  struct Case {
    const char* device;
    void (*use)();
    const char* next;
    const char* endPhase;
  };
  const Case cases[] = {
      {"mouse", [] { testdriver::SetMouse(300, 300); }, "クリックで次へ", ""},
      {"keyboard", [] { testdriver::SetKey(KEY_INPUT_SPACE, true); }, "Enterで次へ", "Ｅで終了"},
      {"pad", [] { testdriver::SetPadButton(1, testdriver::PadButton::A, true); }, "Ａボタンで次へ", "Ｙで終了"},
      {"mouse again", [] { testdriver::SetMouse(310, 300); }, "クリックで次へ", ""},
  };
  for (const Case& c : cases) {
    c.use();
    game.Frame();
    EXPECT_EQ(std::string(HintText(Hint::kNext)), c.next) << c.device;
    EXPECT_EQ(std::string(HintText(Hint::kEndPhase)), c.endPhase) << c.device;
    testdriver::SetKey(KEY_INPUT_SPACE, false);
    testdriver::SetPadButton(1, testdriver::PadButton::A, false);
  }
}

}  // namespace
