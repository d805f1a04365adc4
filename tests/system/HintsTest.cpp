// The screens' hints speak of the device the player used last, on every screen that gives one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "album/Album_CG_Screen.h"
#include "app/Settings_Screen.h"
#include "cards/Kartova_CardCutin.h"
#include "match/Kartova_Observer_Set.h"
#include "novel/HistoryView.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "support/TestEnvironment.h"
#include "system/Hints.h"

namespace {

// One game runs through all the cases, so each starts with the device of the case before still in
// charge and has to take over from it.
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
  // The order matters: the mouse comes back at the end to show that it can take over from a pad.
  // It goes to x 310 because setting 300 again would be no movement. With the mouse the end-phase
  // hint is empty.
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
    // These releases are read in the next case's frame, together with that case's own input: Space
    // goes up in the same frame in which the pad's A goes down, and the hint must still follow the
    // pad.
    testdriver::SetKey(KEY_INPUT_SPACE, false);
    testdriver::SetPadButton(1, testdriver::PadButton::A, false);
  }
}


// Every screen whose picture once carried its hint draws the hint itself, in the words of the
// device used last: after a key or a button nothing on the screen speaks of clicks any more.
TEST(Hints, EveryScreenSpeaksOfTheDeviceUsedLast) {
  testsupport::TableFixture t;
  Kartova_Observer_Set selection(t.board.get());
  t.Frame();
  // One Update is enough here; from then on this screen is looked at through the board's Draw.
  selection.Update();
  Kartova_CardCutin prompt(13);
  Settings_Screen settings;
  HistoryView history;
  history.Open(History());
  Album_CG_Screen album(1);
  struct Screen {
    const char* name;
    Hint hint;
    std::function<void()> draw;
  };
  // The lambdas hold references to the objects above. Settings is run through Update, the others
  // through Draw.
  const Screen screens[] = {
      {"selection", Hint::kPickRivals, [&] { t.board->Draw(); }},
      {"target prompt", Hint::kChooseTarget, [&] { prompt.Draw(); }},
      {"settings", Hint::kSettingsClose, [&] { settings.Update(); }},
      {"history", Hint::kHistory, [&] { history.Draw(); }},
      {"album", Hint::kAlbumLeave, [&] { album.Draw(); }},
  };
  // use(true) presses and use(false) lets go. The mouse has nothing to hold, so its two calls put
  // the pointer at x 301 and back at 300, a movement each time.
  struct Device {
    const char* name;
    void (*use)(bool);
    bool mouseWords;
  };
  // Keys and buttons that move nothing on any of the screens.
  const Device devices[] = {
      {"keyboard", [](const bool down) { testdriver::SetKey(KEY_INPUT_LSHIFT, down); }, false},
      {"pad", [](const bool down) { testdriver::SetPadButton(1, testdriver::PadButton::X, down); }, false},
      {"mouse", [](const bool down) { testdriver::SetMouse(down ? 301 : 300, 300); }, true},
  };
  for (const Device& device : devices) {
    device.use(true);
    t.Frame();
    // The first screen's frame reads this release, so letting go must not change the wording
    // either.
    device.use(false);
    for (const Screen& screen : screens) {
      SCOPED_TRACE(std::string(device.name) + " on the " + screen.name);
      t.Frame();
      screen.draw();
      std::vector<std::string> texts;
      for (const testdriver::DrawRecord& d : testdriver::Draws())
        if (d.kind == testdriver::DrawRecord::Kind::Text) texts.push_back(d.text);
      // One drawn text must equal the whole hint; a hint split over several draws would not be
      // found.
      EXPECT_NE(std::find(texts.begin(), texts.end(), HintText(screen.hint)), texts.end());
      // Looks for the words for click and wheel in every text drawn, not just in the hint, so a
      // leftover mention elsewhere on the screen fails for keyboard and pad. For the mouse at
      // least one text must hold such a word.
      const bool speaksOfClicks = std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("クリック") != std::string::npos || text.find("ホイール") != std::string::npos;
      });
      EXPECT_EQ(speaksOfClicks, device.mouseWords);
    }
  }
}

}  // namespace
