// velmora-sim: plays matches between computer players on the match model and reports who won.
// It reads the tables' lines as the game reads them and needs no window, sound or kit.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CounterSearch.h"
#include "MatchRunner.h"
#include "SimData.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "rules/CardSet.h"

namespace {

// Returned when a match carries a failure; the other code covers refused options, folders and
// tables, and a --keep-end that could not be met.
constexpr int kExitBroken = 1;
constexpr int kExitBadInput = 2;

// Hands back the exit code, so a caller can print the reason and leave in one return statement.
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "velmora-sim: %s\n", reason.c_str());
  return kExitBadInput;
}

// Seat k holds player (k + turn) mod n.
template <typename T>
std::vector<T> Seating(const std::vector<T>& players, const int turn) {
  std::vector<T> seating;
  const size_t n = players.size();
  // With three players and turn 1 the seats get players 1, 2 and 0. An empty list never enters the
  // loop, so the modulo by n is not reached.
  for (size_t k = 0; k < n; ++k) seating.push_back(players[(k + static_cast<size_t>(turn)) % n]);
  return seating;
}

// With rotation and three players, match 4 has turn 1. The players and the report both take the
// turn from here, so wins are credited to the player who really held the seat.
int TurnOf(const SimOptions& options, const int index) {
  return options.rotate ? index % static_cast<int>(options.players.size()) : 0;
}

// Reports the match; false when it broke the game, which ends the run.
bool Deliver(SimReport& report, const SimOptions& options, const int index, const MatchResult& result) {
  if (!result.failure.empty()) {
    // Pushes out the report lines still buffered, so they come before the failure message when
    // both streams share a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-sim: match seed %u, round %d, seat %d's turn: %s\n", result.seed, result.failedRound,
                 result.failedSeat, result.failure.c_str());
    return false;
  }
  report.Add(result, TurnOf(options, index));
  return true;
}

int Search(const SimOptions& options, const CardSet& cards, const std::vector<AiProfile>& field, const AiProfile& start) {
  SearchOptions search;
  search.steps = options.steps;
  search.matches = options.matches;
  search.confirm = options.confirm;
  search.seed = options.seed;
  search.roundLimit = options.roundLimit;
  search.jobs = options.jobs;
  search.lookRollouts = options.lookRollouts;
  // Zero or less means no separate figure was given, and judging plans then uses the same number
  // of copies as the final measurement.
  search.searchRollouts = options.searchRollouts > 0 ? options.searchRollouts : options.lookRollouts;
  search.seats = options.players;
  std::string against;
  for (const SeatChoice& seat : options.players) {
    if (!against.empty()) against += ',';
    against += SeatLabel(seat);
  }
  std::printf("counter-search against %s: %d steps of %d plans, %d matches against each to judge a plan, seed %u\n",
              against.c_str(), search.steps, search.neighbours, search.matches, search.seed);
  const bool looksAhead = std::any_of(options.players.begin(), options.players.end(),
                                      [](const SeatChoice& seat) { return seat.level == kLookaheadLevel; });
  if (looksAhead)
    std::printf("level 3 looks ahead with %d copies a decision while plans are judged, %d when the best is measured\n",
                search.searchRollouts, search.lookRollouts);
  const SearchResult r = CounterSearch(cards, field, start, search);
  for (const std::string& step : r.steps) std::printf("%s\n", step.c_str());
  std::printf("best plan (%zu improving steps):\n%s", r.steps.size(), PlanLines(r.plan, 1).c_str());
  std::printf("on fresh seeds: %d of %d won, %.1f%% (95%% interval %.1f%% - %.1f%%)\n", r.wins, r.played, 100 * r.share,
              100 * r.low, 100 * r.high);
  return 0;
}

// The look-ahead's decisions over every match: count, median, 95th percentile and worst.
void PrintTiming(const std::vector<MatchResult>& results) {
  std::vector<float> ms;
  for (const MatchResult& r : results) ms.insert(ms.end(), r.lookaheadMs.begin(), r.lookaheadMs.end());
  // Must come before the lambda below is used: on an empty list, size() - 1 would wrap round to a
  // huge index.
  if (ms.empty()) {
    std::printf("look-ahead decisions: none\n");
    return;
  }
  std::sort(ms.begin(), ms.end());
  // The cast rounds the position down. With 10 samples, 0.5 gives 4.5 and so index 4, the lower of
  // the two middle values, and 0.95 gives 8.55 and so index 8.
  const auto at = [&](const double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
  std::printf("look-ahead decisions: %zu, CPU time on its thread: median %.2f ms, 95th percentile %.2f ms, worst %.2f ms\n",
              ms.size(), static_cast<double>(at(0.5)), static_cast<double>(at(0.95)), static_cast<double>(ms.back()));
}

// Writes the first match seat 0 won, a decision before its end, to path.
int KeepEnd(const std::string& path, const std::vector<MatchResult>& results) {
  // The results are in match order, so this finds the lowest-numbered match whichever thread
  // played it.
  const auto won = std::find_if(results.begin(), results.end(),
                                [](const MatchResult& r) { return !r.historyBeforeEnd.empty(); });
  if (won == results.end()) return Refuse("--keep-end: seat 0 won none of the matches (try more, or other seeds)");
  std::ofstream out(path, std::ios::binary);
  out << won->historyBeforeEnd;
  // Flushing before the test brings out errors in writing the buffered bytes; a file that failed
  // to open is caught here too.
  if (!out.flush()) return Refuse("--keep-end: cannot write '" + path + "'");
  std::fprintf(stderr, "velmora-sim: match seed %u kept in %s, a decision before seat 0 wins\n", won->seed, path.c_str());
  return 0;
}

int Simulate(const SimOptions& options, const SimTables& tables) {
  CardSet cards;
  std::vector<AiProfile> profiles;
  const std::string problem = LoadSimTables(tables, options.players, cards, profiles);
  if (!problem.empty()) return Refuse(problem);
  if (options.search) {
    AiProfile start = MoneyFirst();
    if (!options.start.empty()) {
      // A plan named as the start replaces the default; only its first profile is used.
      std::vector<AiProfile> named;
      const std::string missing = LoadSimTables(tables, options.start, cards, named);
      if (!missing.empty()) return Refuse(missing);
      start = named.front();
    }
    return Search(options, cards, profiles, start);
  }

  const MatchRunner runner(options.roundLimit, cards, options.lookRollouts, !options.keepEnd.empty());
  // Sized before the threads start, so each one writes to its own elements without a lock and
  // nothing is moved meanwhile.
  std::vector<MatchResult> results(static_cast<size_t>(options.matches));
  const auto playShare = [&](const int job) {
    // With 3 jobs, job 1 plays matches 1, 4, 7 and so on. Turn and seed come from i alone, so the
    // number of jobs does not change them. The step must be at least 1 or the loop would not
    // advance.
    for (int i = job; i < options.matches; i += options.jobs) {
      const int turn = TurnOf(options, i);
      // Unsigned arithmetic: seeds wrap round past 4294967295.
      const uint32_t seed = options.seed + static_cast<uint32_t>(i);
      MatchResult& r = results[static_cast<size_t>(i)];
      // Both lists are turned by the same amount, which keeps each profile with its player.
      r = runner.Play(Seating(options.players, turn), Seating(profiles, turn), seed);
      // The rest of this share stays unplayed. Those matches all have higher numbers than the
      // failed one, and reporting in order stops at a failure before reaching them.
      if (!r.failure.empty()) break;
    }
  };
  std::vector<std::thread> workers;
  // This thread plays share 0 itself, so only jobs - 1 are started.
  for (int job = 1; job < options.jobs; ++job) workers.emplace_back(playShare, job);
  playShare(0);
  // The results may be read only after every join, and a thread destroyed unjoined would end the
  // program.
  for (std::thread& worker : workers) worker.join();

  SimReport report(options, stdout);
  report.Begin();
  // Reporting in match order keeps the output independent of which thread finished first. A
  // failure returns before End, so no summary follows.
  for (int i = 0; i < options.matches; ++i)
    if (!Deliver(report, options, i, results[static_cast<size_t>(i)])) return kExitBroken;
  report.End();
  if (options.timing) PrintTiming(results);
  if (!options.keepEnd.empty()) return KeepEnd(options.keepEnd, results);
  return 0;
}

}  // namespace

int main(const int argc, char** argv) {
  SimOptions options;
  const int parsed = ParseSimOptions(argc, argv, options);
  // A negative value means carry on; anything else is already the exit code.
  if (parsed >= 0) return parsed;
  const std::string folder = FindDataFolder(options.dataDir);
  if (folder.empty())
    return Refuse(options.dataDir.empty() ? "no data folder here or beside the program (see --data)"
                                          : "--data: '" + options.dataDir + "' is not a folder");
  SimTables tables;
  std::vector<std::string> notes;
  const std::string problem = ReadSimTables(folder, options.listsFile, tables, notes);
  // Printed before the problem is checked, so the notes appear even when the tables are refused.
  for (const std::string& note : notes) std::fprintf(stderr, "velmora-sim: %s\n", note.c_str());
  if (!problem.empty()) return Refuse(problem);
  return Simulate(options, tables);
}
