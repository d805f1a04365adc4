// A match quit before its end, kept in the player's data folder as "match.txt" so that the next
// start can take it up again: the rules' state as the current turn began (the match file's
// text) followed by one "rivals" line of (character, level) pairs in seat order.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/CardSet.h"
#include "rules/MatchModel.h"

class KeptMatch {
 public:
  // Far above any kept match; a larger file is set aside unread.
  static constexpr size_t kMostBytes = 1 << 16;

  // "match.txt" in the player's data folder; "" when there is no such folder.
  static std::string DefaultPath();
  // The file's name once set aside: the damaged file is kept for the curious, never read again.
  static std::string SetAsidePath(const std::string& path);

  // Writes match (its turn's start) and the rivals to path; false, said on standard error, when
  // it could not be written.
  static bool Save(const std::string& path, const MatchModel& match, const std::vector<std::pair<int, int>>& rivals);
  // Reads the kept match at path played with cards into model and rivals. Nothing kept: false
  // with why empty. A file that is no match this game can continue is renamed to SetAsidePath,
  // and why says in one line what was wrong (said on standard error too, and told the player on
  // screen); false.
  static bool Load(const std::string& path, const CardSet& cards, MatchModel& model,
                   std::vector<std::pair<int, int>>& rivals, std::string& why);
  // Whether a match is kept at path (read or not).
  static bool Exists(const std::string& path);
  // Removes the kept match: it was finished, given up or taken up again.
  static void Remove(const std::string& path);
};
