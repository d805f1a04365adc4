#include "support/RealData.h"

#include <stdlib.h>

#include "support/TestEnvironment.h"

namespace testsupport {

std::string EnterRealData() {
  const std::string dir = NewFolder("real");
  // data/ is linked in, so relative "data/..." paths read the build's data and the save file
  // lands in the temporary folder.
  std::filesystem::create_directory_symlink(VELMORA_DATA_DIR, std::filesystem::path(dir) / "data");
  std::filesystem::current_path(dir);
  // The player's settings and read marks stay in the test's folder, never the real home.
  setenv("XDG_DATA_HOME", (dir + "/xdg-data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/xdg-config").c_str(), 1);
  return dir;
}

}  // namespace testsupport
