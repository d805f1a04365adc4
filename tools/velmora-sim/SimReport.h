// What the simulator prints, in text, CSV or JSON: the matches (text: with --verbose) and the
// summary: wins by player and by seat with their 95% Wilson intervals, rounds, unfinished
// matches, and how often each player bought, played and upgraded each card kind.
#pragma once

#include <cstdio>
#include <vector>

#include "MatchRunner.h"
#include "SimOptions.h"

class SimReport {
 public:
  SimReport(const SimOptions& options, std::FILE* out);
  // Prints the head of the output (CSV header, JSON opening).
  void Begin();
  // Counts and prints a match played with the players turned by `turn` places (seat k holds
  // player (k + turn) mod n).
  void Add(const MatchResult& result, int turn);
  // Prints the summary and closes the output.
  void End();

 private:
  void PrintTextLine(const MatchResult& result) const;
  void PrintCsvRows(const MatchResult& result, int turn) const;
  void PrintJsonMatch(const MatchResult& result, int turn);
  void PrintTextSummary() const;
  void PrintCsvSummary() const;
  void PrintJsonSummary() const;

  const SimOptions& options;
  std::FILE* out;
  int played = 0;
  int unfinished = 0;
  bool firstJsonMatch = true;
  std::vector<int> winsBySeat;
  std::vector<int> winsByPlayer;
  std::vector<CardUses> usesByPlayer;
  std::vector<int> rounds;  // of every finished match
};

// The 95% Wilson score interval of `wins` out of `total`, as shares from 0 to 1.
struct Interval {
  double low = 0;
  double high = 0;
};
Interval WilsonInterval(int wins, int total);
