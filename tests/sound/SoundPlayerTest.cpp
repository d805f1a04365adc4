// Effects and music through real frames: delays on the frame clock, copies per play, one track
// per player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "sound/SoundPlayer.h"
#include "support/Fixtures.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

using Kind = testdriver::SoundRecord::Kind;

// The clock times at which sounds from path started playing.
std::vector<int> StartsOf(const std::string& path) {
  std::vector<int> times;
  for (const auto& r : testdriver::Sounds())
    if (r.kind == Kind::Play && r.path == path) times.push_back(r.atMs);
  return times;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    testsupport::WriteWav("data/sound/select.ogg", 200);
    testsupport::WriteWav("data/sound/BGM/tune.ogg", 1000);
    testsupport::WriteWav("data/sound/BGM/other.ogg", 1000);
    game = std::make_unique<testsupport::Game>(testsupport::MakeIdleScene);
    SystemContext::Instance().sounds.LoadAllSE();
    game->Frame();
  }
  std::unique_ptr<testsupport::Game> game;
};

TEST_F(SoundPlayerTest, DelayedEffectsStartOnTheFrameTheirDelayHasPassed) {
  SoundPlayer player;
  const int t0 = NowMs();
  player.PlaySE("select", 0);
  player.PlaySE("select", 50);
  player.PlaySE("select", 100);
  player.PlaySE("select", 0);  // the same key twice in one frame sounds twice
  EXPECT_TRUE(StartsOf("data/sound/select.ogg").empty());  // nothing sounds before the next update
  game->Frames(8);
  // Frames come every 16 ms; an effect starts once its age is strictly greater than its delay.
  EXPECT_EQ(StartsOf("data/sound/select.ogg"), (std::vector<int>{t0 + 16, t0 + 16, t0 + 64, t0 + 112}));
  EXPECT_EQ(player.PlaySE("no_such_key", 0), 0);
}

TEST_F(SoundPlayerTest, FinishedCopiesAreReleasedAndADestroyedPlayersQueueNeverSounds) {
  {
    SoundPlayer player;
    player.PlaySE("select", 0);
    game->Frame();
    game->Frames(20);  // 200 ms of sound are over
    int deletions = 0;
    for (const auto& r : testdriver::Sounds()) deletions += r.kind == Kind::Delete ? 1 : 0;
    EXPECT_EQ(deletions, 1);
  }
  testdriver::ClearSounds();
  {
    SoundPlayer player;
    player.PlaySE("select", 500);
  }
  game->Frames(40);
  EXPECT_TRUE(StartsOf("data/sound/select.ogg").empty());
}

TEST_F(SoundPlayerTest, MusicRestartsAndEachPlayerKeepsItsOwnTrack) {
  SoundPlayer a, b;
  EXPECT_EQ(a.PlayBGM("tune"), 0);
  EXPECT_EQ(b.PlayBGM("other"), 0);
  EXPECT_EQ(CheckSoundMem(a.CurrentMusic()), 1);
  EXPECT_EQ(CheckSoundMem(b.CurrentMusic()), 1);
  game->Frames(100);  // longer than the track: music loops
  EXPECT_EQ(CheckSoundMem(a.CurrentMusic()), 1);
  EXPECT_EQ(a.PlayBGM("tune"), 0);  // the same track again: stopped and started from the top
  EXPECT_EQ(StartsOf("data/sound/BGM/tune.ogg").size(), 2u);
  EXPECT_EQ(CheckSoundMem(b.CurrentMusic()), 1);
  EXPECT_EQ(a.PlayBGM("missing"), -1);  // nothing plays, and the old track stays stopped
  EXPECT_EQ(CheckSoundMem(SystemContext::Instance().sounds.LoadBGM("tune")), 0);
  EXPECT_EQ(CheckSoundMem(b.CurrentMusic()), 1);
}

}  // namespace

namespace {

TEST_F(SoundPlayerTest, VolumeSettingsReachMusicAndEffectsAlsoWhileTheyPlay) {
  Settings& settings = SystemContext::Instance().settings;
  settings.musicVolume = 50;
  settings.effectsVolume = 20;
  SoundPlayer player;
  ASSERT_EQ(player.PlayBGM("tune"), 0);
  const int music = player.CurrentMusic();
  EXPECT_EQ(testdriver::SoundVolume(music), 63);  // the game's 127, halved
  const int effect = player.PlaySE("select", 0);
  game->Frame();
  EXPECT_EQ(testdriver::SoundVolume(effect), 51);
  settings.musicMute = true;
  settings.effectsVolume = 100;
  player.ApplyVolumes();
  EXPECT_EQ(testdriver::SoundVolume(music), 0);
  EXPECT_EQ(testdriver::SoundVolume(effect), 255);
}

}  // namespace
