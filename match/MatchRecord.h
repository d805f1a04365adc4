// Wins and losses against each rival at each level, kept between runs in the player's data
// folder as plain text: one "character level wins losses" line per pair that was played. Lines
// the game does not know (comments, rivals or levels of another version, damaged lines) are kept
// as they stand; only the lines of the pairs it counts change.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "save/PlayerFile.h"

class MatchRecord {
  // Tests start each case from the state of a fresh process.
  friend class ProcessReset;

 public:
  static constexpr int kRivals = 5;  // characters 1 to 5
  static constexpr int kLevels = 4;  // 0 to 2 follow their lists, 3 looks ahead
  // Far above any record a player could play; a larger file is refused unread.
  static constexpr size_t kMostBytes = 1 << 20;

  // An empty record, of no file.
  MatchRecord();

  // "records.txt" in the player's data folder; "" when there is no such folder.
  static std::string DefaultPath();
  // Reads a record file; a missing file is an empty record. Lines that are not four numbers
  // (or whose counts are negative or too large to hold) are kept, not counted, and said on
  // standard error. Refused, with the record empty, when a file is there that cannot be used.
  // A record this run could not keep in its file is read from memory instead (see AddMatch).
  PlayerFileRead Load(const std::string& path);
  // Writes the whole record to a temporary file and renames it over the old one, so a crash
  // leaves either the old record or the new. False, said on standard error, when it could not
  // be written.
  bool Save(const std::string& path) const;
  // One match against the rival at the level, won or lost by the human; other ids are ignored.
  // A count stops at the largest it can hold.
  void Add(int characterId, int level, bool humanWon);
  int Wins(int characterId, int level) const;
  int Losses(int characterId, int level) const;
  // Reads the record at path, adds one match against every rival in opponents ((characterId,
  // level) pairs) and writes it back, keeping the result. False when the file could not be
  // written or was refused (it is then left alone): the record of this run is then kept in
  // memory for later matches and loads of the same path, and the player is told once on screen.
  bool AddMatch(const std::string& path, const std::vector<std::pair<int, int>>& opponents, bool humanWon);

 private:
  struct Tally {
    int wins = 0;
    int losses = 0;
  };
  const Tally* Find(int characterId, int level) const;
  Tally* Find(int characterId, int level);
  Tally tallies[kRivals][kLevels];
  // The file's lines as read, and which of them holds each pair's counts (-1: none yet).
  std::vector<std::string> lines;
  int lineOf[kRivals][kLevels];
  // The file was there but could not be used: never written this run.
  bool refused = false;
  // Records this run could not keep in their files, by path.
  static std::map<std::string, MatchRecord> held;
};
