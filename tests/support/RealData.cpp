#include "support/RealData.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace testsupport {

std::string EnterRealData() {
  char pattern[] = "/tmp/velmora-real-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) ADD_FAILURE() << "mkdtemp failed";
  // data/ is linked in, so relative "data/..." paths read the build's data and the save file
  // lands in the temporary folder.
  std::filesystem::create_directory_symlink(VELMORA_DATA_DIR, std::filesystem::path(dir) / "data");
  std::filesystem::current_path(dir);
  // The player's settings and read marks stay in the test's folder, never the real home.
  setenv("XDG_DATA_HOME", (std::string(dir) + "/xdg-data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (std::string(dir) + "/xdg-config").c_str(), 1);
  return dir;
}

}  // namespace testsupport
