// The game's command line: what each option asks of the run, and what a mistake prints.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Runs the game's command-line parser over a table of argument lists and checks the returned
// status, the options it fills in and the text it writes. Each row becomes one test: the program's
// name is put in front of its arguments, and two string streams stand in for standard output and
// standard error. A row that starts the game is checked for its options too, while one that ends
// at once is judged by status and output alone.
struct LineCase {
  const char* name;
  std::vector<const char*> args;  // after the program's name
  int status;                     // -1: the game starts
  WindowChoice window;
  const char* dataFolder;
  const char* outHas;             // printed on standard output ("" for nothing)
  const char* errHas;             // printed on standard error ("" for nothing)
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class GameCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(GameCommandLine, Parses) {
  const LineCase& c = GetParam();
  std::vector<const char*> argv = {"velmora"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  CommandLine options;
  std::ostringstream out, err;
  EXPECT_EQ(ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, out, err), c.status);
  // For rows that end at once, the window and folder columns only fill the row and are not
  // compared.
  if (c.status == -1) {
    EXPECT_EQ(options.window, c.window);
    EXPECT_EQ(options.dataFolder, c.dataFolder);
  }
  // Both checks are needed: find("") succeeds in any text, so only the emptiness test catches
  // output where none is expected.
  EXPECT_EQ(out.str().empty(), c.outHas[0] == '\0') << out.str();
  EXPECT_NE(out.str().find(c.outHas), std::string::npos) << out.str();
  EXPECT_EQ(err.str().empty(), c.errHas[0] == '\0') << err.str();
  EXPECT_NE(err.str().find(c.errHas), std::string::npos) << err.str();
}

// Rows for mistakes look for this whole text within standard error, so a new option changes it
// here as well.
constexpr const char* kUsage =
    "usage: velmora [--help] [--version] [--windowed] [--fullscreen] [--data DIR] [--warp FILE[*LABEL]] [--dev]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, GameCommandLine,
    ::testing::Values(
        LineCase{"Nothing", {}, -1, WindowChoice::AsLeft, "", "", ""},
        LineCase{"Windowed", {"--windowed"}, -1, WindowChoice::Windowed, "", "", ""},
        LineCase{"Fullscreen", {"--fullscreen"}, -1, WindowChoice::Fullscreen, "", "", ""},
        LineCase{"Data", {"--data", "/games/velmora"}, -1, WindowChoice::AsLeft, "/games/velmora", "", ""},
        LineCase{"DataJoined", {"--data=here", "--windowed"}, -1, WindowChoice::Windowed, "here", "", ""},
        LineCase{"Help", {"--help"}, 0, WindowChoice::AsLeft, "", "--data DIR", ""},
        LineCase{"Version", {"--version"}, 0, WindowChoice::AsLeft, "", "velmora " VELMORA_VERSION "\n", ""},
        LineCase{"Unknown", {"--bogus"}, 2, WindowChoice::AsLeft, "", "", kUsage},
        LineCase{"Argument", {"save000.sav"}, 2, WindowChoice::AsLeft, "", "", kUsage},
        LineCase{"DataWithoutFolder", {"--data"}, 2, WindowChoice::AsLeft, "", "", kUsage},
        LineCase{"BothWindowModes", {"--windowed", "--fullscreen"}, 2, WindowChoice::AsLeft, "", "", kUsage}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
