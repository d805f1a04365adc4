// The run's log: every line told on standard error is kept in last-run.log, the run before
// kept beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/FaultReport.h"
#include "platform/Kit.h"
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
