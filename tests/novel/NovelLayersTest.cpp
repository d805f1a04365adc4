// Picture layers: the "image" tag's positions and visibility, and the engine's drawing order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "novel/NovelFixture.h"

namespace noveltest {
namespace {

// A plain grey 24-bit BMP of the given size.
std::string Bmp(const int width, const int height) {
  // BMP rows are padded to a multiple of four bytes: width 301 needs 903 bytes and gets 904, while
  // width 20 needs exactly 60.
  const int row = (width * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + static_cast<uint32_t>(row * height);
  std::string b(size, '\0');
  // Writes the low bytes of v least significant first, the byte order BMP headers use whatever the
  // host's own order is.
  const auto put = [&b](const size_t at, const uint32_t v, const int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  // Header fields not written here stay zero from the string's fill, which for the compression
  // field means plain uncompressed pixels.
  put(2, size, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (size_t i = 54; i < b.size(); ++i) b[i] = static_cast<char>(0x80);
  return b;
}

class NovelLayers : public NovelTest {
 protected:
  // Call after StartGame or StartCases, since they begin with a fresh data folder, and before the
  // frame that runs the first "image" tag.
  void SetUpPictures() {
    testsupport::WriteFile("data/graphic/p301.bmp", Bmp(301, 200));
    testsupport::WriteFile("data/graphic/small.bmp", Bmp(20, 10));
  }
  // The picture draws of the last frame, windows' panels and frames left out.
  static std::vector<testdriver::DrawRecord> PictureDraws() {
    std::vector<testdriver::DrawRecord> out;
    for (const auto& d : testdriver::Draws())
      if (d.kind == testdriver::DrawRecord::Kind::Graph && testdriver::GraphPath(d.handle).find("NOVEL") == std::string::npos)
        out.push_back(d);
    return out;
  }
};

TEST_F(NovelLayers, StandingPositionsPutThePictureOnTheBottomEdge) {
  // The picture is 301 by 200, so y 400 puts its bottom at 600 and x 499 puts its right edge at
  // 800. The centred positions subtract 301 / 2 = 150 from 200, 400 and 600; the odd width tells
  // this from halving the space left over, where (800 - 301) / 2 would give 249 instead of 250.
  // "middle" ends up at the origin.
  const struct {
    const char* pos;
    float x, y;
  } cases[] = {{"left", 0, 400},         {"left_center", 50, 400}, {"center", 250, 400},
               {"right_center", 450, 400}, {"right", 499, 400},     {"middle", 0, 0}};
  std::vector<std::string> scripts;
  for (const auto& c : cases)
    scripts.push_back(CrLf({std::string("[image storage=data/graphic/p301.bmp layer=1 pos=") + c.pos + "]", "[s]"}));
  StartCases(scripts);
  SetUpPictures();
  for (size_t i = 0; i < std::size(cases); ++i) {
    BeginCase(i);
    Frames(2);
    const auto pictures = PictureDraws();
    // Exactly one picture also shows that nothing carried over from the previous case's engine.
    ASSERT_EQ(pictures.size(), 1u) << cases[i].pos;
    EXPECT_EQ(pictures[0].x, cases[i].x) << cases[i].pos;
    EXPECT_EQ(pictures[0].y, cases[i].y) << cases[i].pos;
    EXPECT_TRUE(pictures[0].trans);
  }
}

TEST_F(NovelLayers, ViewFalseHidesAndAPlainImageTagShowsAgain) {
  StartGame({{"t.txt", CrLf({"[image storage=data/graphic/p301.bmp layer=2 pos=right]", "[l]",
                             "[image layer=2 view=false]", "[l]", "[image layer=2]", "[s]"})}});
  SetUpPictures();
  Begin("t.txt");
  Frame();
  ASSERT_EQ(PictureDraws().size(), 1u);
  const testdriver::DrawRecord shown = PictureDraws()[0];
  // The release is seen on the click's second frame and the script moves on the frame after, hence
  // the extra Frame before looking.
  Click(400, 100);
  Frame();
  EXPECT_TRUE(PictureDraws().empty());
  Click(400, 100);
  Frame();
  ASSERT_EQ(PictureDraws().size(), 1u);
  // The last tag gives neither storage nor pos, so an equal handle and position show that hiding
  // kept both.
  EXPECT_EQ(PictureDraws()[0].handle, shown.handle);
  EXPECT_EQ(PictureDraws()[0].x, shown.x);
  EXPECT_EQ(PictureDraws()[0].y, shown.y);
}

TEST_F(NovelLayers, BaseIsLayerZeroAndAMissingPictureShowsNothing) {
  StartCases({CrLf({"[image storage=data/graphic/p301.bmp layer=base]", "[image storage=data/graphic/small.bmp layer=0]",
                    "[s]"}),
              CrLf({"[image storage=data/graphic/p301.bmp layer=0]", "[image storage=data/graphic/none.bmp]", "[s]"}),
              CrLf({"[image layer=4 pos=center]", "[s]"})});
  SetUpPictures();
  BeginCase(0);
  Frames(2);
  ASSERT_EQ(PictureDraws().size(), 1u);  // the one layer, now with the small picture
  EXPECT_NE(testdriver::GraphPath(PictureDraws()[0].handle).find("small.bmp"), std::string::npos);
  BeginCase(1);
  Frames(2);
  // The second tag names no layer, yet the large picture is gone, so a tag without one acts on
  // layer 0.
  EXPECT_TRUE(PictureDraws().empty());
  BeginCase(2);  // a new layer placed with no picture draws nothing
  Frames(2);
  EXPECT_TRUE(PictureDraws().empty());
}

TEST_F(NovelLayers, LayersByIdBelowWindowsBelowHighlights) {
  // Layer 3 is created before layer -1, so drawing in creation order would fail the checks below.
  StartGame({{"t.txt", CrLf({"[image storage=data/graphic/small.bmp layer=3]",
                             "[image storage=data/graphic/p301.bmp layer=-1]", "[link target=x]あ[endlink]", "[s]"})}});
  SetUpPictures();
  Begin("t.txt");
  Frames(3);
  Point(35, 430);
  Frame();
  const auto& draws = testdriver::Draws();
  ASSERT_EQ(draws.size(), 8u);  // two layers, panel, frame, text, highlight (a wash, a two-pixel edge)
  EXPECT_NE(testdriver::GraphPath(draws[0].handle).find("p301.bmp"), std::string::npos);
  EXPECT_NE(testdriver::GraphPath(draws[1].handle).find("small.bmp"), std::string::npos);
  EXPECT_NE(testdriver::GraphPath(draws[2].handle).find("frame000b.bmp"), std::string::npos);
  // "frame000.bmp" does not match inside "frame000b.bmp", so these two checks do tell the panel
  // from the frame.
  EXPECT_NE(testdriver::GraphPath(draws[3].handle).find("frame000.bmp"), std::string::npos);
  EXPECT_EQ(draws[4].kind, testdriver::DrawRecord::Kind::Text);
  for (size_t i = 5; i < draws.size(); ++i) EXPECT_EQ(draws[i].kind, testdriver::DrawRecord::Kind::Box) << i;
}

}  // namespace
}  // namespace noveltest
