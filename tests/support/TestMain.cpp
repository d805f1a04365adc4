// The test binary's main: every test runs in a fresh temporary folder of its own, removed when it
// ends, and from the state of a fresh process, so the tests pass alike one process each (as ctest
// runs them) or all in one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ProcessReset.h"
#include "support/TestEnvironment.h"

namespace testsupport {

namespace {

std::string gTestFolder;

// The variables a test's folder is given in, and what they held before.
constexpr const char* kFolderVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "TMPDIR",
                                            "TEST_TMPDIR"};

class FreshStatePerTest : public ::testing::EmptyTestEventListener {
 public:
  FreshStatePerTest() : home(std::filesystem::current_path()), temporary(std::filesystem::temp_directory_path()) {
    for (const char* name : kFolderVariables) {
      const char* value = std::getenv(name);
      saved.emplace_back(value != nullptr, value != nullptr ? value : "");
    }
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    std::string pattern = (temporary / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "cannot make a folder in " << temporary;
      return;
    }
    gTestFolder = pattern;
    std::filesystem::current_path(gTestFolder);
    // The player's settings and progress, and whatever a program run by the test keeps for a
    // while, stay in the test's folder: never the real home, never another test's files.
    setenv("XDG_DATA_HOME", (gTestFolder + "/xdg-data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (gTestFolder + "/xdg-config").c_str(), 1);
    setenv("XDG_STATE_HOME", (gTestFolder + "/xdg-state").c_str(), 1);
    setenv("TMPDIR", gTestFolder.c_str(), 1);
    setenv("TEST_TMPDIR", gTestFolder.c_str(), 1);  // GoogleTest's own captures of stderr
    ProcessReset::Run();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    ProcessReset::Run();
    std::filesystem::current_path(home);
    for (size_t i = 0; i < saved.size(); ++i) {
      if (saved[i].first) setenv(kFolderVariables[i], saved[i].second.c_str(), 1);
      else unsetenv(kFolderVariables[i]);
    }
    std::error_code error;
    if (!gTestFolder.empty()) std::filesystem::remove_all(gTestFolder, error);
    gTestFolder.clear();
  }

 private:
  std::filesystem::path home;
  std::filesystem::path temporary;
  std::vector<std::pair<bool, std::string>> saved;  // set, and the value
};

}  // namespace

const std::string& TestFolder() { return gTestFolder; }

}  // namespace testsupport

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  testsupport::SetUpChildRun(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::FreshStatePerTest());
  return RUN_ALL_TESTS();
}
