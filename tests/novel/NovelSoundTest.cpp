// The "sound" tag: delayed effects, music replaced by music, and "end" stopping it.
#include <gtest/gtest.h>

#include "novel/NovelFixture.h"
#include "system/Input.h"

namespace noveltest {
namespace {

class NovelSound : public NovelTest {};

TEST_F(NovelSound, EffectStartsAfterItsDelayOnTheFrameClock) {
  Start(CrLf({"[sound storage=select knd=SE time=500]", "[s]"}));
  Frame();
  const int queuedAt = NowMs();
  testdriver::ClearSounds();
  Frames(40);
  int startedAt = -1;
  for (const auto& s : testdriver::Sounds())
    if (s.kind == testdriver::SoundRecord::Kind::Play && s.path.find("select.ogg") != std::string::npos) startedAt = s.atMs;
  ASSERT_NE(startedAt, -1);
  EXPECT_GT(startedAt - queuedAt, 500);
  EXPECT_LE(startedAt - queuedAt, 516);  // on the first frame past the delay
}

TEST_F(NovelSound, MusicReplacesMusicAndEndStopsIt) {
  StartGame({{"t.txt", CrLf({"[sound storage=lesson]", "[l]", "[sound storage=velmora_town knd=BGM]", "[l]", "[end]"})}});
  CopyData("sound/BGM/lesson.ogg");
  CopyData("sound/BGM/velmora_town.ogg");
  Begin("t.txt");
  testdriver::ClearSounds();
  Frame();
  Click(400, 100);
  Frame();
  Click(400, 100);
  Frame();
  ASSERT_TRUE(Engine().ended);
  std::vector<std::string> events;
  for (const auto& s : testdriver::Sounds()) {
    const std::string file = testdriver::SoundPath(s.handle);
    const std::string name = file.substr(file.rfind('/') + 1);
    if (s.kind == testdriver::SoundRecord::Kind::Play) events.push_back("play " + name);
    if (s.kind == testdriver::SoundRecord::Kind::Stop) events.push_back("stop " + name);
  }
  // Each play of a player stops its previous track first; "end" stops the one playing.
  const std::vector<std::string> expected = {"play lesson.ogg", "stop lesson.ogg", "play velmora_town.ogg",
                                             "stop velmora_town.ogg"};
  auto last = std::unique(events.begin(), events.end());  // "end" stops again every frame it holds
  events.erase(last, events.end());
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace noveltest
