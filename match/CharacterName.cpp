#include "match/CharacterName.h"

#include <iterator>

#include "platform/Kit.h"

namespace {

struct Character {
  const char* name;
  int red, green, blue;
};

// The same colours the pictures give each character's frame and emblem, lightened a little so
// they read on the dark panels.
constexpr Character kCharacters[] = {{"あなた", 120, 180, 230}, {"タヴォ", 235, 110, 95},  {"オルラ", 240, 200, 80},
                                     {"ケシュ", 190, 130, 220}, {"ルネ", 110, 175, 235}, {"イヴロ", 110, 210, 140}};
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
