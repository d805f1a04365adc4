#include "cards/CharacterNames.h"

namespace {
// The names the stories and pictures use for the same ids.
constexpr const char* kNames[] = {"あなた", "タヴォ", "オルラ", "ケシュ", "ルネ", "イヴロ"};
}  // namespace

const char* CharacterName(const int characterId) {
  if (characterId < 0 || characterId >= static_cast<int>(sizeof kNames / sizeof kNames[0])) return "";
  return kNames[characterId];
}
