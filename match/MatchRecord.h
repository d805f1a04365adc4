// Wins and losses against each rival at each level, kept between runs in the player's data
// folder as plain text: one "character level wins losses" line per pair that was played.
#pragma once

#include <string>
#include <utility>
#include <vector>

class MatchRecord {
 public:
  static constexpr int kRivals = 5;  // characters 1 to 5
  static constexpr int kLevels = 3;

  // "records.txt" in the player's data folder; "" when there is no such folder.
  static std::string DefaultPath();
  // Reads a record file; a missing file is an empty record, and lines that do not hold four
  // numbers naming a rival and a level are skipped. False only when the file exists but cannot
  // be read.
  bool Load(const std::string& path);
  // Writes the whole record to a temporary file and renames it over the old one, so a crash
  // leaves either the old record or the new. False when it could not be written.
  bool Save(const std::string& path) const;
  // One match against the rival at the level, won or lost by the human; other ids are ignored.
  void Add(int characterId, int level, bool humanWon);
  int Wins(int characterId, int level) const;
  int Losses(int characterId, int level) const;
  // Reads the record at path, adds one match against every rival in opponents ((characterId,
  // level) pairs) and writes it back, keeping the result; a record that exists but cannot be
  // read is left alone rather than overwritten.
  bool AddMatch(const std::string& path, const std::vector<std::pair<int, int>>& opponents, bool humanWon);

 private:
  struct Tally {
    int wins = 0;
    int losses = 0;
  };
  const Tally* Find(int characterId, int level) const;
  Tally* Find(int characterId, int level);
  Tally tallies[kRivals][kLevels];
};
