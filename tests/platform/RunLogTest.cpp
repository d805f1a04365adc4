// The run's log: every line told on standard error is kept in last-run.log, the run before
// kept beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

TEST(RunLog, KeepsEveryToldLineAndThePreviousRun) {
  const std::string folder = std::string(std::getenv("XDG_STATE_HOME")) + "/velmora";
  testsupport::WriteFile(folder + "/last-run.log", "the run before\n");
  testsupport::WriteFile(folder + "/last-run.1.log", "two runs before\n");
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(StartRunLog("velmora test"), 0);
  ReportFault("cannot open data/x.png: No such file or directory");
  ReportFault("cannot open data/x.png: No such file or directory");  // told once, kept once
  ReportLine("cannot open a window: x11 not available");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(testsupport::ReadFile(folder + "/last-run.log"), "velmora test\n" + err);
  EXPECT_EQ(testsupport::ReadFile(folder + "/last-run.1.log"), "the run before\n");
}

namespace {

// In a process of its own, which has no run log yet: a link or a pipe in the log's place is not
// written through nor waited on; the run keeps no log and says so once.
void RefusesWhatIsNoFileOfItsOwn(const std::string& folder) {
  const std::string log = std::string(std::getenv("XDG_STATE_HOME")) + "/velmora/last-run.log";
  std::filesystem::create_directories(std::filesystem::path(log).parent_path());
  const bool pipe = folder.find("pipe") != std::string::npos;
  if (pipe) {
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
  } else {
    std::filesystem::create_symlink(folder + "/elsewhere.txt", log);
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(StartRunLog("velmora test"), -1);
  ReportLine("a line after");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the run log " + log + " cannot be used"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(folder + "/elsewhere.txt"));
  EXPECT_TRUE(pipe ? std::filesystem::is_fifo(log) : std::filesystem::is_symlink(log));
}
const bool registered = testsupport::RegisterChildBody("RunLogRefuses", RefusesWhatIsNoFileOfItsOwn);

}  // namespace

TEST(RunLog, ALinkOrAPipeInItsPlaceIsNeitherWrittenThroughNorWaitedOn) {
  for (const char* what : {"link", "pipe"}) {
    SCOPED_TRACE(what);
    const std::string folder = testsupport::NewFolder(what);
    EXPECT_TRUE(testsupport::RunInChild("RunLogRefuses", folder)) << testsupport::ReadFile(folder + "/child.log");
  }
}
