// What the simulator prints: one line per match when asked, and the summary table.
#pragma once

#include <cstdio>
#include <vector>

#include "MatchRunner.h"
#include "SimOptions.h"

class SimReport {
 public:
  explicit SimReport(const SimOptions& options);
  // Counts a match played with the players turned by `turn` places (seat k holds player
  // (k + turn) mod n).
  void Add(const MatchResult& result, int turn);
  // The match's line: seed, seating, winner seat, rounds, victory points and cards by seat.
  static void PrintLine(std::FILE* out, const MatchResult& result);
  // Wins by seat (and by player when the seats were turned), rounds, unfinished matches.
  void PrintSummary(std::FILE* out) const;

 private:
  const SimOptions& options;
  int played = 0;
  int unfinished = 0;
  std::vector<int> winsBySeat;
  std::vector<int> winsByPlayer;
  std::vector<int> rounds;  // of every finished match
};
