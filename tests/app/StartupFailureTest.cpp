// The built game started where no window can open: it says why in one line and exits with -1,
// writing no save file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestEnvironment.h"

TEST(StartupFailure, NoDisplayEndsWithMinusOneAndOneLine) {
  const std::string dir = testsupport::EnterTempDataDir();
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + std::string(VELMORA_BINARY_DIR) +
                              "/velmora > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 255);  // -1
  const std::string err = testsupport::ReadFile("err.txt");
  EXPECT_EQ(err.rfind("velmora: cannot open a window", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  EXPECT_FALSE(std::filesystem::exists("save000.sav"));
}
