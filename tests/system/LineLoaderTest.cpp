// The asynchronous line reading under the tables and the scripts, on the real kit files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FaultReport.h"
#include "platform/TestDriver.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"
#include "system/LineLoader.h"

namespace {

using Progress = LineLoader::Progress;

TEST(LineLoader, WaitsForTheKitThenReadsBatchesUntilTheEnd) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  testsupport::WriteFile("data/data/t.txt", std::string("a\r\nb\0c\r\n0123456789\r\nlast", 24));
  testdriver::SetAsyncDelayFrames(2);
  LineLoader file(8);  // lines of 7 bytes or more come back in pieces
  ASSERT_TRUE(file.Open("data/data/t.txt"));
  std::vector<std::string> lines;
  const auto take = [&](const std::string& line) { lines.push_back(line); };

  EXPECT_EQ(file.Read(3, take), Progress::Waiting);
  EXPECT_TRUE(lines.empty());
  game.Frames(2);
  EXPECT_EQ(file.Read(3, take), Progress::Reading);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", std::string("b\0c", 3), "0123456"}));
  EXPECT_EQ(file.LineNumber(), 3);
  EXPECT_EQ(file.Read(2, take), Progress::Reading);  // the end is seen only before a line is read
  EXPECT_EQ(file.Read(2, take), Progress::Ended);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", std::string("b\0c", 3), "0123456", "789", "last"}));
  EXPECT_EQ(file.Handle(), 0);
  EXPECT_EQ(file.Read(3, take), Progress::Closed);

  // Faults name the file and the line read last, even once it is closed.
  file.Fault("something is wrong");
  EXPECT_EQ(ReportedFaults().back(), "data/data/t.txt:5: something is wrong");
}

TEST(LineLoader, AFileTheKitCannotOpenLeavesNothingOpen) {
  testsupport::EnterTempDataDir();
  testsupport::Game game(testsupport::MakeIdleScene);
  testsupport::WriteFile("data/data/t.txt", "x\r\n");
  LineLoader file(16);
  ASSERT_TRUE(file.Open("data/data/t.txt"));
  // Opening another file closes the first; a missing one leaves nothing open to read.
  EXPECT_FALSE(file.Open("data/data/missing.txt"));
  EXPECT_EQ(file.Handle(), 0);
  EXPECT_EQ(file.Read(1, [](const std::string&) { FAIL(); }), Progress::Closed);
}

}  // namespace
