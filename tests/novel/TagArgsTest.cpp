// The attribute scan, read against the engine's own tag table.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "novel/TagTable.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TagArgs Scan(const std::vector<std::string>& tokens) {
  const TagSpec* tag = FindTag(tokens.at(0));
  EXPECT_NE(tag, nullptr) << tokens[0];
  return TagArgs(tokens, tag != nullptr ? tag->attributes : std::span<const AttributeSpec>());
}

struct NumberCase {
  const char* tokens;  // split at spaces
  const char* attribute;
  int value;
};

TEST(TagArgs, ReadsNumbers) {
  const NumberCase cases[] = {
      {"image", "layer", 0},                      // default
      {"image layer base", "layer", 0},           // "base" is layer 0
      {"image layer 3 layer x", "layer", 3},      // not a number: the earlier value stays
      {"image layer 3 layer 5", "layer", 5},      // repeated: the last value
      {"image layer -2", "layer", -2},
      {"image junk layer 4", "layer", 4},         // an unknown token is skipped alone
      {"image layer", "layer", 0},                // a name with nothing after it is ignored
      {"message layer base", "layer", 0},         // "base" means nothing to a window
      {"sound time -12abc", "time", -12},         // reading stops at the first non-digit
      {"sound time +7", "time", 7},
      {"sound time 99999999999", "time", INT_MAX},  // held at the ends of the range
      {"sound time -99999999999", "time", INT_MIN},
      {"flag target val val 2", "val", 2},        // "target" takes the word "val" as its value
  };
  for (const NumberCase& c : cases) EXPECT_EQ(Scan(Words(c.tokens)).Number(c.attribute), c.value) << c.tokens;
}

TEST(TagArgs, ReadsWordsSwitchesAndColours) {
  EXPECT_EQ(Scan(Words("image storage a storage b")).Word("storage"), "b");
  EXPECT_EQ(Scan(Words("mouse_right")).Word("val"), "jump");
  EXPECT_EQ(Scan(Words("sound")).Word("knd"), "BGM");
  EXPECT_EQ(Scan(Words("flag target val val 2")).Word("target"), "val");

  EXPECT_TRUE(Scan(Words("image view yes")).On("view"));
  EXPECT_FALSE(Scan(Words("image view false")).On("view"));
  // A "false" is not undone by a later value of the same tag.
  EXPECT_FALSE(Scan(Words("image view false view true")).On("view"));
  EXPECT_FALSE(Scan(Words("mouse_right flag false flag true")).On("flag"));

  using RGB = std::array<int, 3>;
  EXPECT_EQ(Scan(Words("image")).Colour("key"), (RGB{0, 0, 0}));
  EXPECT_EQ(Scan(Words("image key 0,255,0")).Colour("key"), (RGB{0, 255, 0}));
  EXPECT_EQ(Scan(Words("image key 9,8")).Colour("key"), (RGB{9, 8, 0}));
  EXPECT_EQ(Scan(Words("image key 1,2,3 key green")).Colour("key"), (RGB{1, 2, 3}));
}

}  // namespace
