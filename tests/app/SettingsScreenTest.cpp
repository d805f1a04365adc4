// The settings screen over the title: opened by F1, the middle button or the title's button;
// the title takes no input while it is open; choices take effect at once and are written when
// it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SceneFactory.h"
#include "app/SettingsLayout.h"
#include "app/Scene_Title.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "sound/SoundPlayer.h"
#include "support/RealData.h"
#include "support/TestEnvironment.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/SystemContext.h"

namespace {

namespace layout = settingslayout;
using testsupport::Game;

bool OnTitle(Game& game) { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }

void ClickIn(Game& game, const layout::Rect r, const int button = MOUSE_INPUT_LEFT) {
  testsupport::Click(game, r.x + r.w / 2, r.y + r.h / 2, button);
}

// The volume the title's music plays at now.
int TitleMusicVolume() {
  for (const SoundPlayer* p : SystemContext::Instance().soundPlayers)
    if (p->CurrentMusic() != 0) return testdriver::SoundVolume(p->CurrentMusic());
  return -1;
}

bool ScreenDrawn() {
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Graph && testdriver::GraphPath(d.handle) == "data/graphic/config/settings.png")
      return true;
  return false;
}

TEST(SettingsScreen, OpensOverTheTitleTakesEffectAtOnceAndIsWrittenOnClosing) {
  const std::string dir = testsupport::EnterRealData();
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 300));
  game.Frames(2);
  ASSERT_EQ(TitleMusicVolume(), 127);

  testdriver::SetKey(KEY_INPUT_F1, true);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_F1, false);
  game.Frame();
  EXPECT_TRUE(ScreenDrawn());
  // "ゲーム" lies under the screen's close button row: the title must not see the click.
  testsupport::Click(game, 600, 375);
  EXPECT_TRUE(OnTitle(game));
  EXPECT_TRUE(ScreenDrawn());

  ClickIn(game, layout::Option(layout::kTextSpeed, 0));
  ClickIn(game, layout::Option(layout::kRivalSpeed, 2));
  ClickIn(game, layout::Option(layout::kAutoAdvance, 1));
  const layout::Rect track = layout::Track(layout::kMusic);
  testsupport::Click(game, track.x + track.w / 2, track.y + track.h / 2);
  const Settings& s = SystemContext::Instance().settings;
  EXPECT_EQ(s.textSpeed, TextSpeed::Slow);
  EXPECT_EQ(s.rivalSpeed, RivalSpeed::Instant);
  EXPECT_TRUE(s.autoAdvance);
  EXPECT_EQ(s.musicVolume, 50);
  EXPECT_EQ(TitleMusicVolume(), 63) << "the playing music follows the slider";
  ClickIn(game, layout::Mute(layout::kMusic));
  EXPECT_EQ(TitleMusicVolume(), 0);

  const std::string file = dir + "/xdg-config/velmora/settings.ini";
  EXPECT_EQ(testsupport::ReadFile(file), "") << "nothing is written while the screen is open";
  testsupport::Click(game, 400, 300, MOUSE_INPUT_RIGHT);
  game.Frame();
  EXPECT_FALSE(ScreenDrawn());
  Settings written;
  ASSERT_EQ(written.Load(file), PlayerFileRead::Read);
  EXPECT_EQ(written, s);

  // The title's own button opens it, the middle button closes it.
  ClickIn(game, layout::kTitleButton);
  game.Frame();
  EXPECT_TRUE(ScreenDrawn());
  EXPECT_TRUE(OnTitle(game));
  ClickIn(game, {0, 0, 10, 10}, MOUSE_INPUT_MIDDLE);
  game.Frame();
  EXPECT_FALSE(ScreenDrawn());

  // Escape closes the open screen first, and only then ends the game.
  testdriver::SetKey(KEY_INPUT_F1, true);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_F1, false);
  EXPECT_TRUE(ScreenDrawn());
  testdriver::SetKey(KEY_INPUT_ESCAPE, true);
  EXPECT_TRUE(game.Frame());
  testdriver::SetKey(KEY_INPUT_ESCAPE, false);
  game.Frame();
  EXPECT_FALSE(ScreenDrawn());
  EXPECT_TRUE(OnTitle(game));
  testdriver::SetKey(KEY_INPUT_ESCAPE, true);
  EXPECT_FALSE(game.Frame());
}

// A scene that notes what it sees of the frame: its clock, and the keys that act on it.
class WatchingScene : public SceneBase {
 public:
  int Update() override {
    nowMs = NowMs();
    acted += IsConfirm() || IsCancel() || IsKeyPressed(KEY_INPUT_S) || IsKeyRepeated(KEY_INPUT_PGUP) ? 1 : 0;
    return 0;
  }
  SceneId NextScene() const override { return SceneId::Quit; }
  void Finish() override {}
  int nowMs = 0;
  int acted = 0;
};

// F1 held past the hold counter's wrap opens the screen once and leaves it open; while it is
// open the scene under it sees no key at all, Enter included, and its clock stands.
TEST(SettingsScreen, AHeldF1OpensItOnceAndTheSceneUnderItSeesNoKey) {
  testsupport::EnterTempDataDir();
  Game game([](SceneId) { return std::unique_ptr<SceneBase>(std::make_unique<WatchingScene>()); });
  game.Frame();
  auto* const watching = dynamic_cast<WatchingScene*>(game.Loop().Current());
  ASSERT_NE(watching, nullptr);
  testdriver::SetKey(KEY_INPUT_F1, true);
  game.Frame();
  const int pausedAt = watching->nowMs;
  for (const int key : {KEY_INPUT_RETURN, KEY_INPUT_S, KEY_INPUT_PGUP}) {
    testdriver::SetKey(key, true);
    game.Frames(2);
    testdriver::SetKey(key, false);
  }
  game.Frames(300);
  EXPECT_EQ(watching->nowMs, pausedAt) << "the screen stayed open for the whole hold";
  EXPECT_EQ(watching->acted, 0);
  // Let go and pressed again: it closes, and the scene's clock runs on.
  testdriver::SetKey(KEY_INPUT_F1, false);
  game.Frame();
  testdriver::SetKey(KEY_INPUT_F1, true);
  game.Frames(2);
  EXPECT_GT(watching->nowMs, pausedAt);
}

}  // namespace
