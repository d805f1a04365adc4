// The story's quick menu and its keys, Escape closing the story's panels before it quits, and
// the first read's skip saying why it stopped.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameMenu.h"
#include "novel/QuickMenuLayout.h"
#include "novel/Scene_Novel.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/RealData.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Click;
using testsupport::Game;

// The centre of a quick menu button on the story's current message window.
std::pair<int, int> ButtonCentre(const Scene_Novel& story, const int b) {
  const MessageWindow& w = *story.Engine().windows.at(story.Engine().currentWindow);
  return {w.x + w.width - quickmenu::kRightInset - quickmenu::kStripWidth + quickmenu::ButtonX(b) + quickmenu::kButtonWidth / 2,
          w.y + w.height - quickmenu::kBottomInset - quickmenu::kButtonHeight / 2};
}

void ClickButton(Game& game, const Scene_Novel& story, const int b) {
  const auto [x, y] = ButtonCentre(story, b);
  Click(game, x, y);
}

void PressKey(Game& game, const int code) {
  testdriver::SetKey(code, true);
  game.Frame();
  testdriver::SetKey(code, false);
  game.Frame();
}

bool Drawn(const char* path) {
  return std::any_of(testdriver::Draws().begin(), testdriver::Draws().end(), [path](const testdriver::DrawRecord& d) {
    return d.kind == testdriver::DrawRecord::Kind::Graph && testdriver::GraphPath(d.handle) == path;
  });
}

bool TextDrawn(const std::string& text) {
  return std::any_of(testdriver::Draws().begin(), testdriver::Draws().end(),
                     [&text](const testdriver::DrawRecord& d) { return d.text == text; });
}

TEST(QuickMenu, ItsButtonsAndKeysAndEscapeClosingThePanelsBeforeQuitting) {
  testsupport::EnterRealData();
  Game game;
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  Click(game, 600, 310);  // "プロローグ"
  game.Frames(60);
  auto* const story = dynamic_cast<Scene_Novel*>(game.Loop().Current());
  ASSERT_NE(story, nullptr);
  ASSERT_TRUE(Drawn("data/graphic/config/quick.png"));
  const Settings& settings = SystemContext::Instance().settings;
  ASSERT_FALSE(settings.autoAdvance);

  // オート and the A key toggle auto-advance; the click does not also advance the story.
  const size_t linesBefore = story->Engine().MessageHistory().Lines().size();
  ClickButton(game, *story, quickmenu::kAuto);
  EXPECT_TRUE(settings.autoAdvance);
  EXPECT_EQ(story->Engine().MessageHistory().Lines().size(), linesBefore);
  PressKey(game, KEY_INPUT_A);
  EXPECT_FALSE(settings.autoAdvance);

  // スキップ on a first read skips no unread text, and says so.
  ClickButton(game, *story, quickmenu::kSkip);
  bool said = false;
  for (int frame = 0; frame < 30 && !said; ++frame) {
    game.Frame();
    said = TextDrawn("未読の文章はスキップしません");
  }
  EXPECT_TRUE(said);
  EXPECT_FALSE(story->Engine().Skipping());

  // 履歴 opens the history; Escape closes it and the story goes on.
  ClickButton(game, *story, quickmenu::kHistory);
  EXPECT_TRUE(story->Engine().HistoryPage().IsOpen());
  PressKey(game, KEY_INPUT_ESCAPE);
  EXPECT_FALSE(story->Engine().HistoryPage().IsOpen());

  // 設定 opens the settings over the story; Escape closes them, then opens the game's menu.
  ClickButton(game, *story, quickmenu::kSettings);
  game.Frame();
  EXPECT_TRUE(Drawn("data/graphic/config/settings.png"));
  PressKey(game, KEY_INPUT_ESCAPE);
  EXPECT_FALSE(Drawn("data/graphic/config/settings.png"));
  EXPECT_EQ(game.Loop().Current(), story);
  PressKey(game, KEY_INPUT_ESCAPE);
  EXPECT_NE(dynamic_cast<const GameMenu*>(game.Loop().Topmost()), nullptr);
  EXPECT_EQ(game.Loop().Current(), story);
}

// With "背景では音を止める" on, the music goes silent while the window is not focused, and comes
// back with the focus; off, the focus changes nothing.
TEST(BackgroundMute, MusicSilentOnlyWhileUnfocusedAndOnlyWhenAsked) {
  testsupport::EnterRealData();
  Game game;
  game.Frames(25);
  int music = 0;
  for (const auto& s : testdriver::Sounds())
    if (s.kind == testdriver::SoundRecord::Kind::Play && s.playType == DX_PLAYTYPE_LOOP) music = s.handle;
  ASSERT_NE(music, 0);
  const int full = testdriver::SoundVolume(music);
  ASSERT_GT(full, 0);
  Settings& settings = SystemContext::Instance().settings;
  struct Case {
    bool mute;
    int unfocused;
  };
  for (const Case c : {Case{false, full}, Case{true, 0}}) {
    settings.backgroundMute = c.mute;
    testdriver::SetWindowFocus(false);
    game.Frame();
    EXPECT_EQ(testdriver::SoundVolume(music), c.unfocused) << c.mute;
    EXPECT_EQ(settings.ScaleEffects(255), c.unfocused == 0 ? 0 : 255) << c.mute;
    testdriver::SetWindowFocus(true);
    game.Frame();
    EXPECT_EQ(testdriver::SoundVolume(music), full) << c.mute;
  }
}

}  // namespace
