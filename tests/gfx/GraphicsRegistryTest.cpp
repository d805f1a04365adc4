// The registry's load order decides each picture's transparent colour; checked through the real
// renderer by drawing fixtures over white and reading the pixels back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/GraphicsRegistry.h"
#include "gfx/ImageCache.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/Fixtures.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

// Checks picture loading by what ends up on the screen: fixtures hold pixels of known colours, are
// drawn with transparency over a white box, and a pixel that reads back white was the keyed one.
// AllEntries lists the expected key table and FileOf turns an entry into its file name, so the
// first test can write, load and draw the whole table. The other registry tests follow one picture
// through absence, reloading and release, telling a dead handle by GetGraphSize returning -1. The
// last test puts ImageCache through the same life, with pairs and fonts added.
constexpr uint32_t kBlack = 0x000000, kGreen = 0x00FF00, kRed = 0xFF0000, kWhite = 0xFFFFFF;

struct Entry {
  const char* key;
  // -1 means the key has no number: FileOf leaves it out of the name, and Get is asked with the
  // same -1.
  int index;
  uint32_t transparent;  // the one of black, green, red that must vanish
};

// Both ends of a range count, so "ic_s", 0, 9 gives ten entries. The ranges add up to 86, which
// the first test asserts; a row added here must change that number too.
std::vector<Entry> AllEntries() {
  std::vector<Entry> all;
  const auto add = [&](const char* key, const int first, const int last, const uint32_t colour) {
    for (int i = first; i <= last; ++i) all.push_back({key, i, colour});
  };
  add("ic_s", 0, 9, kBlack);
  add("ic_t", 0, 9, kBlack);
  add("cg_b", 0, 1, kGreen);
  add("cg_w", 0, 1, kGreen);
  add("cg_ph", 0, 2, kGreen);
  add("cg_cb", -1, -1, kGreen);
  add("cg_c", 0, 15, kGreen);
  add("cg_cp", 0, 15, kGreen);
  add("cg_cm", -1, -1, kGreen);
  add("cg_fc", 0, 5, kGreen);
  add("cg_fm", 0, 5, kGreen);
  add("cg_ft", 0, 5, kGreen);
  add("cg_sec_btn", -1, -1, kGreen);
  add("cg_sec_cir", -1, -1, kGreen);
  // cg_cic changes colour within one key, green at 12 and red from 13, and has no 14; the test for
  // absent indexes relies on that gap.
  add("cg_cic", 12, 12, kGreen);
  add("cg_cic", 13, 13, kRed);
  add("cg_cic", 15, 15, kRed);
  add("cg_cil", 0, 1, kRed);
  return all;
}

// {"cg_c", 7} gives data/graphic/cg_c7.bmp, {"cg_cb", -1} gives data/graphic/cg_cb.bmp.
std::string FileOf(const Entry& e) {
  return std::string("data/graphic/") + e.key + (e.index == -1 ? "" : std::to_string(e.index)) + ".bmp";
}

TEST(GraphicsRegistry, EachPictureLosesExactlyItsLoadColour) {
  testsupport::EnterTempDataDir();
  const std::vector<Entry> entries = AllEntries();
  ASSERT_EQ(entries.size(), 86u);  // every file of the key table
  // Every file holds all three candidate colours side by side, so a wrong key shows twice: its own
  // pixel vanishes and the right one stays.
  for (const Entry& e : entries) testsupport::WriteBmp(FileOf(e), 3, 1, {kBlack, kGreen, kRed});
  testsupport::Game game(testsupport::MakeIdleScene);
  GraphicsRegistry& registry = SystemContext::Instance().graphics;
  registry.LoadAll();
  for (const Entry& e : entries) {
    const int handle = registry.Get(e.key, e.index);
    ASSERT_NE(handle, -1) << FileOf(e);
    ClearDrawScreen();
    // White is none of the three colours, so a vanished pixel cannot be mistaken for a drawn black
    // one, as it could on the cleared screen.
    DrawBox(0, 0, 3, 1, GetColor(255, 255, 255), TRUE);
    DrawGraph(0, 0, handle, TRUE);
    const uint32_t drawn[3] = {testdriver::ReadPixel(0, 0), testdriver::ReadPixel(1, 0), testdriver::ReadPixel(2, 0)};
    const uint32_t colours[3] = {kBlack, kGreen, kRed};
    // For a green entry the expected row is black, white, red.
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(drawn[x], colours[x] == e.transparent ? kWhite : colours[x]) << FileOf(e) << " pixel " << x;
  }
  // With transparency off every pixel is drawn as stored.
  ClearDrawScreen();
  // cg_b is keyed green, so its middle pixel is the one that would be missing if the flag were
  // ignored.
  DrawGraph(0, 0, registry.Get("cg_b", 0), FALSE);
  EXPECT_EQ(testdriver::ReadPixel(1, 0), kGreen);
}

TEST(GraphicsRegistry, AbsentKeysAndIndexesGiveMinusOne) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  GraphicsRegistry& registry = SystemContext::Instance().graphics;
  registry.LoadAll();  // no files: every entry is stored as a failed load
  // Three ways to miss, one answer: a listed picture whose file is absent, an unknown key, and an
  // index the table skips.
  EXPECT_EQ(registry.Get("cg_c", 3), -1);
  EXPECT_EQ(registry.Get("no_such_key", 0), -1);
  EXPECT_EQ(registry.Get("cg_cic", 14), -1);
}

TEST(GraphicsRegistry, ReloadingReleasesTheOldHandle) {
  testsupport::EnterTempDataDir();
  testsupport::WriteSolidBmp("data/graphic/cg_c7.bmp", 54, 86, 0x123456);
  testsupport::Game game(testsupport::MakeIdleScene);
  GraphicsRegistry& registry = SystemContext::Instance().graphics;
  registry.Load("cg_c", 7);
  const int first = registry.Get("cg_c", 7);
  registry.Load("cg_c", 7);
  const int second = registry.Get("cg_c", 7);
  // The handles must differ for the next check to mean anything: were the number reused, the old
  // handle would seem alive.
  EXPECT_NE(first, second);
  int w = 0, h = 0;
  EXPECT_EQ(GetGraphSize(first, &w, &h), -1);
  EXPECT_EQ(GetGraphSize(second, &w, &h), 0);
  EXPECT_EQ(w, 54);
  EXPECT_EQ(h, 86);
}

// Pictures are read on their first Get, with their row's colour whatever the kit's colour is
// then (which stays), and read again after a release.
TEST(GraphicsRegistry, PicturesAreReadWhenFirstAskedForAndAgainAfterARelease) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  GraphicsRegistry& registry = SystemContext::Instance().graphics;
  registry.LoadAll();
  int red = 0, green = 0, blue = 0;
  GetTransColor(&red, &green, &blue);
  // Packs the three channels into one number to compare: 255 * 65536 is 0xFF0000. Red is the
  // colour of the table's last rows.
  EXPECT_EQ(red * 65536 + green * 256 + blue, static_cast<int>(kRed));  // as if all were read
  // Written after LoadAll: only a read on the first Get finds it.
  testsupport::WriteBmp("data/graphic/cg_c7.bmp", 3, 1, {kBlack, kGreen, kRed});
  // True only for a green key: black and red survive and the middle pixel shows the white beneath.
  const auto drawsKeyed = [](const int handle) {
    ClearDrawScreen();
    DrawBox(0, 0, 3, 1, GetColor(255, 255, 255), TRUE);
    DrawGraph(0, 0, handle, TRUE);
    return testdriver::ReadPixel(0, 0) == kBlack && testdriver::ReadPixel(1, 0) == kWhite &&
           testdriver::ReadPixel(2, 0) == kRed;
  };
  // Blue is in none of the fixture's pixels, so a read that used the kit's current colour would
  // leave the green one visible and fail drawsKeyed.
  SetTransColor(0, 0, 255);
  const int first = registry.Get("cg_c", 7);
  ASSERT_GT(first, 0);
  // A second Get must hand back the same handle, not read the file again.
  EXPECT_EQ(registry.Get("cg_c", 7), first);
  EXPECT_TRUE(drawsKeyed(first));
  GetTransColor(&red, &green, &blue);
  EXPECT_EQ(red * 65536 + green * 256 + blue, 0x0000FF);
  registry.ReleasePictures();
  int w = 0, h = 0;
  EXPECT_EQ(GetGraphSize(first, &w, &h), -1);
  const int second = registry.Get("cg_c", 7);
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_TRUE(drawsKeyed(second));
  EXPECT_EQ(registry.Get("cg_c", 8), -1);  // never there: not read again
}

TEST(ImageCache, LoadsOncePairsWithTheirColoursAndFindsFontsBySize) {
  testsupport::EnterTempDataDir();
  // One stem names both halves of a pair: frame000.bmp and frame000b.bmp. All three fixtures have
  // the same pixels, green then black, so any difference in drawing comes from the key colour.
  testsupport::WriteBmp("data/graphic/NOVEL/frame000.bmp", 2, 1, {kGreen, kBlack});
  testsupport::WriteBmp("data/graphic/NOVEL/frame000b.bmp", 2, 1, {kGreen, kBlack});
  testsupport::WriteBmp("data/graphic/pic.bmp", 2, 1, {kGreen, kBlack});
  testsupport::Game game(testsupport::MakeIdleScene);
  ImageCache cache;
  const auto [frame, back] = cache.GetImagePairBmp("data/graphic/NOVEL/frame000");
  EXPECT_EQ(cache.GetImagePairBmp("data/graphic/NOVEL/frame000"), std::make_pair(frame, back));
  EXPECT_EQ(cache.GetImage("data/graphic/missing.png"), -1);
  EXPECT_EQ(cache.GetImage("data/graphic/missing.png"), -1);
  // The pair was keyed green; the colour is black again afterwards.
  const int later = cache.GetImage("data/graphic/pic.bmp");
  // Each handle goes with the x of the pixel that must vanish: 0, the green one, for the pair's
  // frame, and 1, the black one, for the single picture. 1 - transparent is then the pixel that
  // must stay.
  for (const auto& [handle, transparent] : {std::make_pair(frame, 0), std::make_pair(later, 1)}) {
    ClearDrawScreen();
    DrawBox(0, 0, 2, 1, GetColor(255, 255, 255), TRUE);
    DrawGraph(0, 0, handle, TRUE);
    EXPECT_EQ(testdriver::ReadPixel(transparent, 0), kWhite);
    EXPECT_NE(testdriver::ReadPixel(1 - transparent, 0), kWhite);
  }
  const int gothic = cache.GetFont({"ＭＳ ゴシック", 30, -1, DX_FONTTYPE_ANTIALIASING});
  EXPECT_NE(gothic, -1);
  // Another face, thickness and type at size 30 still find the first font; only the size of 20
  // below gives a new handle.
  EXPECT_EQ(cache.GetFont({"IPAGothic", 30, 5, 0}), gothic);
  EXPECT_NE(cache.GetFont({"ＭＳ ゴシック", 20, -1, 0}), gothic);
  // A release lets the pictures and fonts go and makes them again when asked; failures stay.
  cache.Release();
  int w = 0, h = 0;
  for (const int gone : {frame, back, later}) EXPECT_EQ(GetGraphSize(gone, &w, &h), -1);
  const auto [frameAgain, backAgain] = cache.GetImagePairBmp("data/graphic/NOVEL/frame000");
  EXPECT_GT(frameAgain, 0);
  EXPECT_NE(frameAgain, frame);
  EXPECT_EQ(GetGraphSize(backAgain, &w, &h), 0);
  // The file now exists, yet the answer stays -1: the failure noted before the release is still
  // remembered.
  testsupport::WriteBmp("data/graphic/missing.png", 2, 1, {kGreen, kBlack});
  EXPECT_EQ(cache.GetImage("data/graphic/missing.png"), -1);
  EXPECT_EQ(GetFontStateToHandle(nullptr, nullptr, nullptr, gothic), -1);
  const int gothicAgain = cache.GetFont({"ＭＳ ゴシック", 30, -1, 0});
  // A larger number than the released handle shows the font was made anew, and the next call that
  // it is shared again.
  EXPECT_GT(gothicAgain, gothic);
  EXPECT_EQ(cache.GetFont({"ＭＳ ゴシック", 30, -1, 0}), gothicAgain);
}

}  // namespace
