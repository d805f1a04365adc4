// Long sounds are kept as their files and decoded while they play; everything else is decoded
// whole as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/KitMusicStream.h"

namespace {

// A path that cannot be opened gives an empty string rather than an error, so a missing track
// first shows where a test asserts that its source is not null.
std::string ReadData(const std::string& relative) {
  std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Reads a play the way the mixer does, a small block at a time.
std::vector<unsigned char> Play(kit::StreamPlay& play, const size_t total) {
  std::vector<unsigned char> out(total);
  // The last block is cut to what is left: a total of 5000 is read as 2048, 2048 and 904 bytes.
  for (size_t at = 0; at < total; at += 2048)
    kit::ReadStream(play, out.data() + at, static_cast<int>(std::min<size_t>(2048, total - at)));
  return out;
}

bool Silent(const std::vector<unsigned char>& samples, const size_t from) {
  return std::all_of(samples.begin() + static_cast<long>(from), samples.end(), [](unsigned char b) { return b == 0; });
}

TEST(MusicStream, ShortSoundsAndOtherFilesAreDecodedWhole) {
  // The last case is the start of the very track the other tests stream, so only the cut at 4000
  // bytes makes it refused.
  const std::string cases[] = {ReadData("sound/select.ogg"), "RIFF\x24\0\0\0WAVEfmt ", "not a sound at all", "",
                               ReadData("sound/BGM/Rebellion.ogg").substr(0, 4000)};
  for (const std::string& file : cases) {
    // Opening may empty the string it is given, so each case hands over a copy and keeps the
    // original to compare with.
    std::string bytes = file;
    EXPECT_EQ(kit::OpenStreamSource(bytes), nullptr) << file.size();
    EXPECT_EQ(bytes, file) << "the bytes are left for the whole decode";
  }
}

TEST(MusicStream, ALoopStartsAgainFromTheTopAndAPlayEndsInSilence) {
  std::string bytes = ReadData("sound/BGM/Rebellion.ogg");
  const auto source = kit::OpenStreamSource(bytes);
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(bytes.empty()) << "the source holds the file now";
  EXPECT_GE(source->lengthMs, kit::kStreamFromMs);
  // Samples are 16-bit, so a stereo frame takes 4 bytes.
  const size_t frameBytes = static_cast<size_t>(source->channels) * 2;
  const size_t end = static_cast<size_t>(source->frames) * frameBytes;
  const size_t total = end + static_cast<size_t>(source->rate) * frameBytes;  // a second past the end

  // Both plays share one source and ask for its own rate and channels, so their bytes can be
  // compared exactly, without conversion.
  auto once = kit::NewStreamPlay(source, false, source->rate, source->channels);
  auto loop = kit::NewStreamPlay(source, true, source->rate, source->channels);
  ASSERT_NE(once, nullptr);
  ASSERT_NE(loop, nullptr);
  const std::vector<unsigned char> played = Play(*once, total);
  const std::vector<unsigned char> looped = Play(*loop, total);

  ASSERT_FALSE(std::all_of(played.begin(), played.begin() + static_cast<long>(total - end),
                           [](unsigned char b) { return b == 0; }))
      << "the track's first second sounds, so a loop that went silent would show";
  EXPECT_TRUE(std::equal(played.begin(), played.begin() + static_cast<long>(end), looped.begin()));
  EXPECT_TRUE(Silent(played, end)) << "a play that is not looped ends in silence";
  EXPECT_TRUE(std::equal(looped.begin() + static_cast<long>(end), looped.end(), looped.begin()))
      << "a loop goes on from the first sample";
}

TEST(MusicStream, AnotherRateIsConvertedAndStillEnds) {
  std::string bytes = ReadData("sound/BGM/Rebellion.ogg");
  const auto source = kit::OpenStreamSource(bytes);
  ASSERT_NE(source, nullptr);
  auto play = kit::NewStreamPlay(source, false, source->rate * 2, 2);
  ASSERT_NE(play, nullptr);
  // At two bytes a sample, 1000 source frames become 2000 output frames, or 8000 bytes.
  const size_t end = static_cast<size_t>(source->frames) * 2 * 2 * 2;  // twice the frames, two channels
  const std::vector<unsigned char> out = Play(*play, end + 88200);
  // A play that skipped the rate conversion would run out of frames at half this length and leave
  // the second half silent.
  EXPECT_FALSE(Silent(out, end / 2));
  // The 4096 bytes allow 1024 stereo frames of leeway around the computed end.
  EXPECT_TRUE(Silent(out, end + 4096));
}

}  // namespace
