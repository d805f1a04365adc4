// The player's settings file: read, written back with what the game does not know, bad values
// falling back to their defaults; and the window opening and closing as the player left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Kit.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/Settings.h"
#include "system/SystemContext.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

TEST(Settings, RoundTripKeepsUnknownKeysAndBadValuesFallBackWithOneLineEach) {
  testsupport::EnterTempDataDir();
  WriteFile("in.ini",
            "; written by hand\n"
            "music_volume = 40\n"
            "effects_volume = 140\n"      // out of range
            "effects_mute = true\n"
            "text_speed = glacial\n"      // not a speed
            "auto_advance = on\n"
            "rival_speed = fast\n"
            "window_width = 1024x\n"      // not a number
            "window_height = 720\n"
            "colour_blind = yes\n"        // a key of a newer version
            "\n[mods]\nsparkles = 3\n");
  Settings s;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(s.Load("in.ini"));
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.musicVolume, 40);
  EXPECT_EQ(s.effectsVolume, Settings::kMaxVolume);
  EXPECT_TRUE(s.effectsMute);
  EXPECT_EQ(s.textSpeed, TextSpeed::Instant);
  EXPECT_TRUE(s.autoAdvance);
  EXPECT_EQ(s.rivalSpeed, RivalSpeed::Fast);
  EXPECT_EQ(s.windowWidth, 800);
  EXPECT_EQ(s.windowHeight, 720);
  // One line per bad value, naming the key.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 3) << errors;
  for (const char* key : {"effects_volume", "text_speed", "window_width"})
    EXPECT_NE(errors.find(key), std::string::npos) << key;

  ASSERT_TRUE(s.Save("out.ini"));
  const std::string written = ReadFile("out.ini");
  EXPECT_NE(written.find("colour_blind = yes\n"), std::string::npos);
  EXPECT_NE(written.find("[mods]\nsparkles = 3\n"), std::string::npos);
  EXPECT_EQ(ReadFile("out.ini.tmp"), "") << "the temporary file is renamed away";
  Settings again;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(again.Load("out.ini"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(again, s);
}

TEST(Settings, MissingFileKeepsEveryDefault) {
  testsupport::EnterTempDataDir();
  Settings s;
  EXPECT_FALSE(s.Load("absent.ini"));
  EXPECT_EQ(s, Settings());
  EXPECT_EQ(s.textSpeed, TextSpeed::Instant);
  EXPECT_FALSE(s.autoAdvance);
  EXPECT_EQ(s.GlyphRevealMs(), 0);
  EXPECT_EQ(s.ScaleMusic(127), 127);
  EXPECT_EQ(s.ScaleEffects(255), 255);
}

TEST(Settings, TheWindowOpensAsLeftAndItsSizeIsWrittenBackOnlyWhenChanged) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string file = dir + "/xdg-config/velmora/settings.ini";
  WriteFile(file, "window_width = 1000\nwindow_height = 700\ntext_speed = fast\n");
  {
    testsupport::Game game(testsupport::MakeIdleScene);
    game.Frame();
    int w = 0, h = 0;
    GetWindowSize(&w, &h);
    EXPECT_EQ(w, 1000);
    EXPECT_EQ(h, 700);
    EXPECT_EQ(SystemContext::Instance().settings.textSpeed, TextSpeed::Fast);
    WriteFile(file, "touched = 1\n");  // a run that changes nothing does not write
    game.Shutdown();
    EXPECT_EQ(ReadFile(file), "touched = 1\n");
  }
}

TEST(Settings, ANewWindowSizeIsRememberedAtTheEnd) {
  const std::string dir = testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  SetWindowSize(1100, 800);
  game.Shutdown();
  Settings s;
  ASSERT_TRUE(s.Load(dir + "/xdg-config/velmora/settings.ini"));
  EXPECT_EQ(s.windowWidth, 1100);
  EXPECT_EQ(s.windowHeight, 800);
  EXPECT_FALSE(s.fullscreen);
}

}  // namespace
