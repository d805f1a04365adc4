// velmora-sim run as a program, as the people who balance the game run it: the same seed prints
// the same results, a match replays alone from its printed line, a match without a winner is
// reported and is no error, and bad arguments or data stop it with status 2 and one line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "match/KeptMatch.h"
#include "support/TableFixture.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

namespace {

struct SimRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built simulator in the working directory with its output caught in files.
SimRun Sim(const std::string& args) {
  const std::string command = std::string(VELMORA_BINARY_DIR) + "/velmora-sim " + args + " > sim-out.txt 2> sim-err.txt";
  const int raw = std::system(command.c_str());
  SimRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = testsupport::ReadFile("sim-out.txt");
  run.err = testsupport::ReadFile("sim-err.txt");
  return run;
}

const std::string kRealData = std::string("--data ") + VELMORA_DATA_DIR + " ";

// The line of the match with this seed, or "".
std::string LineOf(const std::string& out, const std::string& seed) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("seed " + seed + " ", 0) == 0) return line;
  return "";
}

// A card table of sixteen kinds and one rival whose only purchase is an action card: it can
// never reach 30 points. Lines end in CR LF, as the game's built tables do.
void WriteNeverEndingTables() {
  std::string cards;
  for (int id = 0; id < 16; ++id) {
    const int type = id < 3 ? 0 : (id < 6 ? 1 : 2);
    cards += std::to_string(id) + "," + std::to_string(type) + ",0,2," + (type == 0 ? "1" : "0") + "," +
             (type == 1 ? "1" : "0") + ",0,0,0\r\n";
  }
  testsupport::WriteFile("data/data/cd.csv", cards);
  testsupport::WriteFile("data/data/ai.csv", "1,0,ACT,6\r\n1,0,BUY,6,6\r\n");
}

TEST(VelmoraSim, PlaysFromTheGamesArchiveWithNothingUnpacked) {
  // An installed game's data: data.dat alone, found as the game finds it.
  std::filesystem::current_path(testsupport::NewFolder("installed"));
  std::filesystem::copy_file(std::string(VELMORA_BINARY_DIR) + "/data.dat", "data.dat");
  const SimRun run = Sim("--players 1:1,2:1 --matches 3");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("3 matches"), std::string::npos) << run.out;
  // A stray data/ beside it changes nothing.
  testsupport::WriteFile("data/notes.txt", "mine");
  EXPECT_EQ(Sim("--players 1:1,2:1 --matches 3").out, run.out);
}

TEST(VelmoraSim, SameSeedSamePrintoutAndAMatchReplaysAloneFromItsLine) {
  testsupport::EnterTempDataDir();
  const std::string args = kRealData + "--matches 12 --seed 40 --players 1:2,2:1,3:0,5:1 --rotate --verbose";
  const SimRun first = Sim(args);
  const SimRun second = Sim(args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("unfinished: 0 of 12"), std::string::npos) << first.out;

  // Match 5 sat the players turned by one place; its line names the seating and the seed.
  const std::string line = LineOf(first.out, "45");
  ASSERT_NE(line, "") << first.out;
  const size_t at = line.find("players ") + 8;
  const std::string seating = line.substr(at, line.find(' ', at) - at);
  EXPECT_EQ(seating, "2:1,3:0,5:1,1:2");
  const SimRun replay = Sim(kRealData + "--matches 1 --seed 45 --verbose --players " + seating);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(LineOf(replay.out, "45"), line);
}

TEST(VelmoraSim, KeepsAMatchOneDecisionBeforeSeatZeroWinsForTheGameToTakeUp) {
  // The game's own card kinds, as the simulator reads them.
  testsupport::TableFixture table(testsupport::ReadFile(std::string(VELMORA_DATA_DIR) + "/data/cd.csv"),
                                  testsupport::ReadFile(std::string(VELMORA_DATA_DIR) + "/data/ai.csv"));
  const SimRun run = Sim(kRealData + "--matches 20 --seed 3 --players 1:2,2:0 --keep-end end.txt");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("kept in end.txt"), std::string::npos) << run.err;
  testsupport::WriteFile("match.txt", testsupport::ReadFile("end.txt") + "rivals 2 0 7\n");
  // Kept beside the match, which plays with it by reference.
  const CardSet cards = SystemContext::Instance().cards.Kinds();
  KeptMatch::Kept kept;
  std::string why;
  ASSERT_TRUE(KeptMatch::Load("match.txt", cards, kept, why)) << why;
  MatchModel& match = kept.model;
  EXPECT_EQ(match.Current(), 0);
  EXPECT_EQ(match.Awaiting(), Ask::kBuy);
  ASSERT_TRUE(match.EndBuys());
  EXPECT_EQ(match.Phase(), MatchPhase::kOver);
  EXPECT_EQ(match.Winner(), 0);

  // No match won by seat 0 is no file and an error.
  WriteNeverEndingTables();
  const SimRun none = Sim("--data data --matches 1 --rounds 3 --players 1:0,1:0 --keep-end none.txt");
  EXPECT_EQ(none.status, 2);
  EXPECT_FALSE(std::filesystem::exists("none.txt"));
}

TEST(VelmoraSim, AMatchWithoutAWinnerIsReportedUnfinishedNotAsAnError) {
  testsupport::EnterTempDataDir();
  WriteNeverEndingTables();
  const SimRun run = Sim("--data data --matches 2 --rounds 3 --players 1:0,1:0 --verbose");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("winner - rounds 3"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("unfinished: 2 of 2"), std::string::npos) << run.out;
}

TEST(VelmoraSim, JsonParsesAndTwoJobsPrintWhatOneJobPrints) {
  testsupport::EnterTempDataDir();
  const std::string args = kRealData + "--matches 9 --seed 70 --players 3:2,4:1 --rotate ";
  for (const char* format : {"--format text --verbose", "--format csv", "--format json"}) {
    const SimRun one = Sim(args + format + " --jobs 1");
    const SimRun two = Sim(args + format + " --jobs 2");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(two.out, one.out) << format;
  }
  const SimRun json = Sim(args + "--format json");
  ASSERT_EQ(json.status, 0) << json.err;
  // A JSON parser reads it: nine matches, a share and an interval for each player.
  const int parsed = std::system(
      "python3 -c \"import json; d = json.load(open('sim-out.txt')); "
      "assert len(d['matches']) == 9; p = d['summary']['players']; "
      "assert all(q['low95'] <= q['share'] <= q['high95'] for q in p); "
      "assert sum(q['wins'] for q in p) + d['summary']['unfinished'] == 9\"");
  EXPECT_EQ(parsed, 0) << json.out;
  // The text summary: every share with its interval, wins by seat, and the cards each player
  // bought, played and upgraded.
  const SimRun text = Sim(args);
  EXPECT_NE(text.out.find("95% interval"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("seat "), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("bought/played/upgraded"), std::string::npos) << text.out;
}

TEST(VelmoraSim, ReadsTheContentSourcesAndExtraListsAndNamesEveryCutOrUnreadableLine) {
  testsupport::EnterTempDataDir();
  // The UTF-8 LF sources play the very matches the built Shift-JIS CR LF tables play.
  const std::string args = "--matches 4 --seed 9 --players 1:2,5:2 --verbose";
  const SimRun built = Sim(kRealData + args);
  const SimRun source = Sim(std::string("--data ") + VELMORA_SOURCE_DIR + "/content " + args);
  ASSERT_EQ(source.status, 0) << source.err;
  EXPECT_EQ(source.err, "");
  EXPECT_EQ(source.out, built.out);

  // Extra lists replace the table's: a rival that only buys an action card never finishes.
  testsupport::WriteFile("lists.csv", "// " + std::string(300, 'x') + "\n1,2,BUY,6\n1,2,RUSH\n1,2,ACT,6\n");
  const SimRun listed = Sim(kRealData + "--matches 1 --rounds 4 --players 1:2 --lists lists.csv");
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("unfinished: 1 of 1"), std::string::npos) << listed.out;
  EXPECT_NE(listed.err.find("lists.csv:1: line is 303 bytes long; the game reads the first 255"), std::string::npos)
      << listed.err;
  EXPECT_NE(listed.err.find("lists.csv:3: unknown rule line 'RUSH'"), std::string::npos) << listed.err;
}

TEST(VelmoraSim, BadArgumentsOrDataStopWithStatusTwoAndOneLine) {
  testsupport::EnterTempDataDir();
  WriteNeverEndingTables();
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--players 0:1", "'0:1' is not character:level"},
      {"--players 1:100", "'1:100' is not character:level"},
      {"--players 1:1,2:1,3:1,4:1,5:1", "--players"},
      {"--players 1:1 --matches 0", "--matches"},
      {"--players 1:1 --seed -3", "--seed"},
      {"--players 1:1 --rounds", "--rounds"},
      {"--players 1:1 --jobs 0", "--jobs"},
      {"--players 1:1 --format xml", "--format"},
      {"--players 1:1 --fast", "--fast"},
      {"--matches 5", "--players is required"},
      {"--players 1:1 --data no-such-folder", "no-such-folder"},
      {"--players 1:1 --lists no-such-file", "no-such-file"},
      {"--players 2:1 --data data", "no BUY list for rival 2:1"},
      {"--players 1:0 --data data/script", "cannot read"},
  };
  for (const auto& c : cases) {
    const SimRun run = Sim(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.args << ": " << run.err;
  }
  // A card table that lacks a kind of the supply.
  testsupport::WriteFile("data/data/cd.csv", "0,0,0,0,1,0,0,0,0\r\n");
  const SimRun run = Sim("--players 1:0 --data data");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("has no card 1 "), std::string::npos) << run.err;
}

}  // namespace

namespace {

// The counter-search starts from money-first, keeps only steps that beat the plan before, and
// ends with the best plan as rival lines that --lists takes, measured on fresh seeds.
TEST(VelmoraSim, TheCounterSearchPrintsItsStepsAndABestPlanThatPlaysAsLists) {
  testsupport::EnterTempDataDir();
  const std::string args = kRealData + "--players 2:2,4:2 --search --steps 6 --matches 60 --confirm 200 --seed 5";
  const SimRun run = Sim(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Sim(args + " --jobs 2").out, run.out);
  std::istringstream lines(run.out);
  std::string line, plan;
  double last = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("step", 0) == 0) {
      const double share = std::stod(line.substr(line.find(':') + 1));
      EXPECT_GT(share, last) << line;
      last = share;
    }
    if (line.rfind("9,1,", 0) == 0) plan += line + "\r\n";
  }
  ASSERT_NE(plan.find("9,1,BUY,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("on fresh seeds: "), std::string::npos);
  EXPECT_NE(run.out.find("of 400 won"), std::string::npos);
  // The plan it prints is a plan the simulator plays.
  testsupport::WriteFile("plan.csv", plan);
  const SimRun played = Sim(kRealData + "--lists plan.csv --players 9:1,2:2 --matches 20");
  EXPECT_EQ(played.status, 0) << played.err;
}

}  // namespace
