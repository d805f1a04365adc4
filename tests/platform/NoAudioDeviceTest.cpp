// The built game on a machine without a sound device: it plays on silently and says so, once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TestEnvironment.h"

TEST(NoAudioDevice, IsSaidInOneLineAndTheGamePlaysOnSilently) {
  testsupport::EnterTempDataDir();
  // Interrupted after a few seconds, the game ends as if its window were closed (and is killed
  // should it hang). The software renderer keeps the GL driver's code generator out: under the
  // sanitizers' slow unwinding it deadlocks in the unwinder.
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=no-such-device timeout -k 10 -s INT 3 " +
      std::string(VELMORA_BINARY_DIR) + "/velmora > out.txt 2> err.txt";
  ASSERT_NE(std::system(command.c_str()), -1);
  const std::string err = testsupport::ReadFile("err.txt");
  const std::string line = "velmora: no audio device: playing silently\n";
  EXPECT_NE(err.find(line), std::string::npos) << err;
  EXPECT_EQ(err.find(line), err.rfind(line)) << err;
}
