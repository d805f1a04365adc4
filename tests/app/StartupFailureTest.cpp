// The built game started where no window can open: it says why in one line and exits with 1,
// writing no save file, whether a video driver was asked for or the game looks for one itself
// (it never settles on SDL's offscreen driver, which would run the game unseen).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestEnvironment.h"

namespace {

struct NoDisplayCase {
  const char* name;
  const char* driver;  // the SDL_VIDEODRIVER setting, as env arguments
};

class StartupFailure : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(StartupFailure, NoDisplayEndsWithOneAndOneLine) {
  testsupport::EnterTempDataDir();
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + GetParam().driver + " " +
                              VELMORA_BINARY_DIR + "/velmora > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string err = testsupport::ReadFile("err.txt");
  EXPECT_EQ(err.rfind("velmora: cannot open a window", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(std::filesystem::exists("save000.sav"));
  // The same line is kept for the player to attach to a report.
  const std::string log = testsupport::ReadFile(std::string(std::getenv("XDG_STATE_HOME")) + "/velmora/last-run.log");
  EXPECT_NE(log.find(err), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Drivers, StartupFailure,
                         ::testing::Values(NoDisplayCase{"AskedForX11", "SDL_VIDEODRIVER=x11"},
                                           NoDisplayCase{"NoneAskedFor", "-u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
