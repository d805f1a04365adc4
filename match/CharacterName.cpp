#include "match/CharacterName.h"

#include <iterator>

#include "platform/Kit.h"

namespace {

struct Character {
  const char* name;
  int red, green, blue;
};

// Each character's own hue (red, gold, pink-violet, blue, green), and white for the player, pushed
// apart so that no two are mistaken for each other on the dark panels, also with red-, green- or
// blue-weak sight: tools/palette-check/cvd_check.py measures them (every pair at least 25 apart
// in Lab under each simulation).
constexpr Character kCharacters[] = {{"あなた", 255, 255, 255}, {"タヴォ", 240, 100, 40},  {"オルラ", 250, 220, 60},
                                     {"ケシュ", 230, 140, 210}, {"ルネ", 60, 130, 255},   {"イヴロ", 20, 200, 150}};
constexpr int kCount = static_cast<int>(sizeof kCharacters / sizeof kCharacters[0]);

}  // namespace

const char* CharacterName(const int characterId) {
  return characterId >= 0 && characterId < kCount ? kCharacters[characterId].name : "？";
}

const char* LevelName(const int level) {
  static constexpr const char* kLevels[] = {"初級", "中級", "上級", "達人"};
  return level >= 0 && level < static_cast<int>(std::size(kLevels)) ? kLevels[level] : "？";
}

unsigned int CharacterColour(const int characterId) {
  if (characterId < 0 || characterId >= kCount) return GetColor(230, 230, 230);
  const Character& c = kCharacters[characterId];
  return GetColor(c.red, c.green, c.blue);
}
