// The player's settings file: read, written back with what the game does not know, bad values
// falling back to their defaults; and the window opening and closing as the player left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/Kit.h"
#include "platform/TestDriver.h"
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
            "rival_lines = fewer\n"
            "window_width = 1024x\n"      // not a number
            "window_height = 720\n"
            "colour_blind = yes\n"        // a key of a newer version
            "\n[mods]\nsparkles = 3\n");
  Settings s;
  testing::internal::CaptureStderr();
  ASSERT_EQ(s.Load("in.ini"), PlayerFileRead::Read);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.musicVolume, 40);
  EXPECT_EQ(s.effectsVolume, Settings::kMaxVolume);
  EXPECT_TRUE(s.effectsMute);
  EXPECT_EQ(s.textSpeed, TextSpeed::Instant);
  EXPECT_TRUE(s.autoAdvance);
  EXPECT_EQ(s.rivalSpeed, RivalSpeed::Fast);
  EXPECT_EQ(s.rivalTalk, RivalTalk::kFewer);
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
  ASSERT_EQ(again.Load("out.ini"), PlayerFileRead::Read);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(again, s);
}

// A file edited by hand is written back as it was, but for the values the game changed.
TEST(Settings, HandEditsSurviveAWrite) {
  testsupport::EnterTempDataDir();
  const std::string longLine = "note = " + std::string(5000, 'n');
  const std::string original = "; my settings\n"
                               "\n"
                               "music_volume = 40 ; quiet at night\n"
                               "text_speed=fast\n"
                               "# the window\n"
                               "window_width = 1024\r\n" +
                               longLine +
                               "\n"
                               "\n[mods]\n"
                               "= b\n"
                               "music_volume = 7\n"  // not the game's: it stands in a section
                               "sparkles = 3";       // no line end at the end
  WriteFile("in.ini", original);
  Settings s;
  ASSERT_EQ(s.Load("in.ini"), PlayerFileRead::Read);
  EXPECT_EQ(s.musicVolume, 40);
  EXPECT_EQ(s.textSpeed, TextSpeed::Fast);
  EXPECT_EQ(s.windowWidth, 1024);
  s.musicVolume = 55;
  ASSERT_TRUE(s.Save("in.ini"));
  // The changed value keeps its comment; every other line stands as written, the game's keys
  // that were missing come after the last line before the first section.
  EXPECT_EQ(ReadFile("in.ini"), "; my settings\n"
                                "\n"
                                "music_volume = 55 ; quiet at night\n"
                                "text_speed=fast\n"
                                "# the window\n"
                                "window_width = 1024\r\n" +
                                    longLine +
                                    "\n"
                                    "music_mute = false\n"
                                    "effects_volume = 100\n"
                                    "effects_mute = false\n"
                                    "auto_advance = false\n"
                                    "auto_delay = normal\n"
                                    "skip_read_only = true\n"
                                    "rival_speed = normal\n"
                                    "rival_lines = on\n"
                                    "fullscreen = false\n"
                                    "background_mute = false\n"
                                    "window_height = 600\n"
                                    "\n[mods]\n= b\nmusic_volume = 7\nsparkles = 3\n");
  Settings again;
  ASSERT_EQ(again.Load("in.ini"), PlayerFileRead::Read);
  EXPECT_EQ(again, s);
  EXPECT_EQ(again.Text(), ReadFile("in.ini"));
}

TEST(Settings, ALinkedFileIsWrittenWhereItLies) {
  testsupport::EnterTempDataDir();
  WriteFile("elsewhere/real.ini", "music_volume = 40\n");
  std::filesystem::create_symlink("elsewhere/real.ini", "settings.ini");
  Settings s;
  ASSERT_EQ(s.Load("settings.ini"), PlayerFileRead::Read);
  s.musicVolume = 20;
  ASSERT_TRUE(s.Save("settings.ini"));
  EXPECT_TRUE(std::filesystem::is_symlink("settings.ini"));
  EXPECT_EQ(ReadFile("elsewhere/real.ini").rfind("music_volume = 20\n", 0), 0u);
}

// A write that fails is not taken for done: the next change, or the end, tries again.
TEST(Settings, AFailedWriteIsTriedAgainAtTheEnd) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string file = dir + "/xdg-config/velmora/settings.ini";
  WriteFile(file, "music_volume = 40\n");
  std::filesystem::create_directories(file + ".tmp");  // where the write goes first
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  SystemContext::Instance().settingsRequested = true;  // the screen opens and is closed again
  game.Frame();
  SystemContext::Instance().settings.musicVolume = 10;
  testing::internal::CaptureStderr();
  testdriver::SetKey(KEY_INPUT_F1, true);
  game.Frames(2);
  testdriver::SetKey(KEY_INPUT_F1, false);
  game.Frames(2);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("cannot write " + file + ": Is a directory"), std::string::npos) << errors;
  EXPECT_EQ(ReadFile(file), "music_volume = 40\n");
  std::filesystem::remove(file + ".tmp");
  game.Shutdown();
  Settings s;
  ASSERT_EQ(s.Load(file), PlayerFileRead::Read);
  EXPECT_EQ(s.musicVolume, 10);
}

TEST(Settings, MissingFileKeepsEveryDefault) {
  testsupport::EnterTempDataDir();
  Settings s;
  EXPECT_EQ(s.Load("absent.ini"), PlayerFileRead::Missing);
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

// A size the screen cannot show opens at the screen's usable size, and is remembered so.
TEST(Settings, AWindowLargerThanTheScreenIsFittedToItAndRememberedFitted) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string file = dir + "/xdg-config/velmora/settings.ini";
  WriteFile(file, "window_width = 16384\nwindow_height = 16384\n");
  testing::internal::CaptureStderr();
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  const std::string errors = testing::internal::GetCapturedStderr();
  int w = 0, h = 0;
  GetWindowSize(&w, &h);
  EXPECT_LT(w, 16384);
  EXPECT_LT(h, 16384);
  EXPECT_NE(errors.find("a window of 16384x16384 does not fit the screen; opening it at " + std::to_string(w) + "x" +
                        std::to_string(h) + "\n"),
            std::string::npos)
      << errors;
  game.Shutdown();
  Settings s;
  ASSERT_EQ(s.Load(file), PlayerFileRead::Read);
  EXPECT_EQ(s.windowWidth, w);
  EXPECT_EQ(s.windowHeight, h);
}

// Full screen and back: the window gets its own size back and that is what is remembered,
// never the full-screen size (which a window manager-less display may still report).
TEST(Settings, FullScreenAndBackRemembersTheWindowsOwnSize) {
  const std::string dir = testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  SetWindowSize(900, 650);
  game.Frame();
  for (int round = 0; round < 2; ++round) {
    ChangeWindowMode(FALSE);
    game.Frames(3);
    EXPECT_EQ(GetWindowModeFlag(), FALSE);
    ChangeWindowMode(TRUE);
    game.Frames(3);
    int w = 0, h = 0;
    GetWindowSize(&w, &h);
    EXPECT_EQ(w, 900) << round;
    EXPECT_EQ(h, 650) << round;
  }
  game.Shutdown();
  Settings s;
  ASSERT_EQ(s.Load(dir + "/xdg-config/velmora/settings.ini"), PlayerFileRead::Read);
  EXPECT_EQ(s.windowWidth, 900);
  EXPECT_EQ(s.windowHeight, 650);
  EXPECT_FALSE(s.fullscreen);
}

TEST(Settings, ANewWindowSizeIsRememberedAtTheEnd) {
  const std::string dir = testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  game.Frame();
  SetWindowSize(1100, 800);
  game.Shutdown();
  Settings s;
  ASSERT_EQ(s.Load(dir + "/xdg-config/velmora/settings.ini"), PlayerFileRead::Read);
  EXPECT_EQ(s.windowWidth, 1100);
  EXPECT_EQ(s.windowHeight, 800);
  EXPECT_FALSE(s.fullscreen);
}

}  // namespace
