// velmora-sim: plays matches between computer players through the real card game and reports
// who won. Headless: the kit runs on the test driver with no renderer and no recording.
#include <cstdio>
#include <string>
#include <vector>

#include "BareWorkFolder.h"
#include "MatchRunner.h"
#include "SimData.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"

namespace {

constexpr int kExitBroken = 1;
constexpr int kExitBadInput = 2;

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "velmora-sim: %s\n", reason.c_str());
  return kExitBadInput;
}

// Seat k holds player (k + turn) mod n.
std::vector<SeatChoice> Seating(const std::vector<SeatChoice>& players, const int turn) {
  std::vector<SeatChoice> seating;
  const size_t n = players.size();
  for (size_t k = 0; k < n; ++k) seating.push_back(players[(k + static_cast<size_t>(turn)) % n]);
  return seating;
}

int Simulate(const SimOptions& options) {
  MatchRunner runner(options.roundLimit);
  SimReport report(options);
  const int n = static_cast<int>(options.players.size());
  for (int i = 0; i < options.matches; ++i) {
    const int turn = options.rotate ? i % n : 0;
    // Unsigned arithmetic: seeds wrap round past 4294967295.
    const uint32_t seed = options.seed + static_cast<uint32_t>(i);
    const MatchResult result = runner.Play(Seating(options.players, turn), seed);
    if (!result.failure.empty()) {
      std::fflush(stdout);
      std::fprintf(stderr, "velmora-sim: match seed %u, round %d, seat %d's turn: %s\n", seed, result.failedRound,
                   result.failedSeat, result.failure.c_str());
      return kExitBroken;
    }
    if (options.verbose) SimReport::PrintLine(stdout, result);
    report.Add(result, turn);
  }
  report.PrintSummary(stdout);
  return 0;
}

}  // namespace

int main(const int argc, char** argv) {
  SimOptions options;
  const std::string problem = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (options.help) {
    std::fputs(kSimUsage, stdout);
    return 0;
  }
  if (!problem.empty()) return Refuse(problem);
  const std::string folder = FindDataFolder(options.dataDir);
  if (folder.empty())
    return Refuse(options.dataDir.empty() ? "no data folder here or beside the program (see --data)"
                                          : "--data: '" + options.dataDir + "' is not a folder");

  // Entered before the kit starts: the kit settles where its data lies on its first look.
  const BareWorkFolder bare;
  if (!bare.Entered()) return Refuse("cannot make a working folder in the temporary directory");
  testdriver::Options driver;
  driver.nullRenderer = true;  // nothing is drawn
  driver.record = false;       // and nothing kept of the draws and sounds
  testdriver::Enable(driver);
  if (DxLib_Init() == -1) return kExitBroken;
  const std::string tableProblem = LoadSimTables(folder, options.players);
  const int status = tableProblem.empty() ? Simulate(options) : Refuse(tableProblem);
  DxLib_End();
  return status;
}
