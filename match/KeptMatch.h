// A match quit before its end, kept in the player's data folder as "match.txt" so that the next
// start can take it up again: the match's history (its seed and decisions, MatchHistory.h)
// followed by one "rivals" line of (character, level, seed) in seat order. A file of the older
// form (the rules' state as a turn began, and (character, level) pairs) is still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/CardSet.h"
#include "rules/MatchModel.h"

class KeptMatch {
 public:
  // Far above any kept match; a larger file is set aside unread.
  static constexpr size_t kMostBytes = 1 << 20;

  // What a kept match holds.
  struct Kept {
    MatchModel model;                         // played again to where it was left
    std::vector<std::pair<int, int>> rivals;  // (character, level) in seat order after the human's
    std::vector<uint32_t> seeds;              // each rival's chances; empty in the older form
    bool history = false;                     // the model holds every decision from the deal
  };

  // "match.txt" in the player's data folder; "" when there is no such folder.
  static std::string DefaultPath();
  // The file's name once set aside: the damaged file is kept for the curious, never read again.
  static std::string SetAsidePath(const std::string& path);

  // Writes match's history up to its last action or purchase still to choose, with the rivals
  // and their seeds, to path; false, said on standard error, when it could not be written.
  static bool Save(const std::string& path, const MatchModel& match, const std::vector<std::pair<int, int>>& rivals,
                   const std::vector<uint32_t>& seeds);
  // Writes a match taken up from the older form the same way: the rules' state (as its turn
  // began) and the rivals, whose seeds it does not know.
  static bool SaveState(const std::string& path, const MatchModel& turnStart,
                        const std::vector<std::pair<int, int>>& rivals);
  // Reads the kept match at path played with cards into out. Nothing kept: false with why
  // empty. A file that is no match this game can continue is renamed to SetAsidePath, and why
  // says in one line what was wrong (said on standard error too, and told the player on
  // screen); false.
  static bool Load(const std::string& path, const CardSet& cards, Kept& out, std::string& why);
  // Whether a match is kept at path (read or not).
  static bool Exists(const std::string& path);
  // Removes the kept match: it was finished, given up or taken up again.
  static void Remove(const std::string& path);
};
