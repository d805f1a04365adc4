// velmora-sim: plays matches between computer players through the real card game and reports
// who won. Headless: the kit runs on the test driver with no renderer and no recording.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BareWorkFolder.h"
#include "MatchRecord.h"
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

int TurnOf(const SimOptions& options, const int index) {
  return options.rotate ? index % static_cast<int>(options.players.size()) : 0;
}

// Starts the kit, loads the tables and plays matches job, job + jobs, ... in order, handing
// each to played until it returns false. Returns an empty string or why the tables failed.
std::string PlayShare(const SimOptions& options, const int job, const int jobs,
                      const std::function<bool(int, const MatchResult&)>& played) {
  testdriver::Options driver;
  driver.nullRenderer = true;  // nothing is drawn
  driver.record = false;       // and nothing kept of the draws and sounds
  testdriver::Enable(driver);
  if (DxLib_Init() == -1) return "the kit did not start";
  std::string problem = LoadSimTables(!options.listsFile.empty(), options.players);
  if (problem.empty()) {
    MatchRunner runner(options.roundLimit);
    for (int i = job; i < options.matches; i += jobs) {
      // Unsigned arithmetic: seeds wrap round past 4294967295.
      const uint32_t seed = options.seed + static_cast<uint32_t>(i);
      if (!played(i, runner.Play(Seating(options.players, TurnOf(options, i)), seed))) break;
    }
  }
  DxLib_End();
  return problem;
}

// Reports the match; false when it broke the game, which ends the run.
bool Deliver(SimReport& report, const SimOptions& options, const int index, const MatchResult& result) {
  if (!result.failure.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "velmora-sim: match seed %u, round %d, seat %d's turn: %s\n", result.seed, result.failedRound,
                 result.failedSeat, result.failure.c_str());
    return false;
  }
  report.Add(result, TurnOf(options, index));
  return true;
}

// Every worker process plays its share and writes its matches down a pipe; the matches are
// reported in the order one process would have played them, so the output is the same.
int SimulateInWorkers(const SimOptions& options, SimReport& report) {
  std::vector<pid_t> workers;
  std::vector<int> pipes;
  for (int job = 0; job < options.jobs; ++job) {
    int ends[2];
    if (pipe(ends) != 0) return Refuse("cannot make a pipe for a worker");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return Refuse("cannot start a worker process");
    if (pid == 0) {
      close(ends[0]);
      for (const int other : pipes) close(other);
      FILE* const out = fdopen(ends[1], "w");
      const std::string problem = PlayShare(options, job, options.jobs, [&](const int i, const MatchResult& r) {
        std::fputs(EncodeMatch(i, r).c_str(), out);
        return r.failure.empty();
      });
      if (!problem.empty()) std::fprintf(out, "E %s\n", problem.c_str());
      std::fclose(out);
      _exit(0);  // the parent's objects are not the child's to destroy
    }
    close(ends[1]);
    workers.push_back(pid);
    pipes.push_back(ends[0]);
  }
  std::vector<std::string> texts(pipes.size());
  std::vector<std::thread> readers;
  for (size_t w = 0; w < pipes.size(); ++w)
    readers.emplace_back([&texts, &pipes, w] {
      char buffer[1 << 16];
      for (ssize_t n; (n = read(pipes[w], buffer, sizeof buffer)) > 0;) texts[w].append(buffer, static_cast<size_t>(n));
      close(pipes[w]);
    });
  for (std::thread& reader : readers) reader.join();
  for (const pid_t pid : workers) waitpid(pid, nullptr, 0);

  std::map<int, MatchResult> matches;
  for (const std::string& text : texts) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("E ", 0) == 0) return Refuse(line.substr(2));
      int index = 0;
      MatchResult result;
      if (!DecodeMatch(line, index, result)) return Refuse("a worker process sent an unreadable match");
      matches.emplace(index, std::move(result));
    }
  }
  int expected = 0;
  for (const auto& [index, result] : matches) {
    if (index != expected++) break;  // a worker stopped after a broken match: the gap ends the run
    if (!Deliver(report, options, index, result)) return kExitBroken;
  }
  if (expected != options.matches || static_cast<int>(matches.size()) != options.matches)
    return Refuse("a worker process ended before playing its matches");
  return 0;
}

int Simulate(const SimOptions& options) {
  SimReport report(options, stdout);
  report.Begin();
  int status = 0;
  if (options.jobs == 1) {
    const std::string problem = PlayShare(options, 0, 1, [&](const int i, const MatchResult& r) {
      if (Deliver(report, options, i, r)) return true;
      status = kExitBroken;
      return false;
    });
    if (!problem.empty()) return Refuse(problem);
  } else {
    status = SimulateInWorkers(options, report);
  }
  if (status == 0) report.End();
  return status;
}

}  // namespace

int main(const int argc, char** argv) {
  SimOptions options;
  const int parsed = ParseSimOptions(argc, argv, options);
  if (parsed >= 0) return parsed;
  const std::string folder = FindDataFolder(options.dataDir);
  if (folder.empty())
    return Refuse(options.dataDir.empty() ? "no data folder here or beside the program (see --data)"
                                          : "--data: '" + options.dataDir + "' is not a folder");
  SimTables tables;
  std::vector<std::string> notes;
  const std::string problem = ReadSimTables(folder, options.listsFile, tables, notes);
  for (const std::string& note : notes) std::fprintf(stderr, "velmora-sim: %s\n", note.c_str());
  if (!problem.empty()) return Refuse(problem);

  // Entered before the kit starts: the kit settles where its data lies on its first look.
  const BareWorkFolder bare;
  if (!bare.Entered()) return Refuse("cannot make a working folder in the temporary directory");
  const std::string written = WriteSimTables(tables);
  if (!written.empty()) return Refuse(written);
  return Simulate(options);
}
