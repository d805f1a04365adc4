#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "save/SaveData.h"
#include "support/TestEnvironment.h"

namespace {

std::string Flags() {
  return std::string(reinterpret_cast<const char*>(SaveData::Flags()), SaveData::kFlagCount);
}

// Each case loads into fresh flags: a test process starts with all ten at 0.
struct LoadCase {
  const char* name;
  bool present;
  std::string file;
  std::string flags;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SaveDataLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(SaveDataLoad, ReadsWhatTheFileHas) {
  testsupport::EnterTempDataDir();
  if (GetParam().present) testsupport::WriteFile("save000.sav", GetParam().file);
  SaveData::Load();
  EXPECT_EQ(Flags(), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveDataLoad,
    ::testing::Values(LoadCase{"Missing", false, "", std::string(10, '\0')},
                      LoadCase{"Short", true, std::string("\1\0\1", 3), std::string("\1\0\1", 3) + std::string(7, '\0')},
                      LoadCase{"Long", true, std::string("\1\1\0\1\1\1\1\1\1\1\13\14", 12), std::string("\1\1\0\1\1\1\1\1\1\1", 10)},
                      // Only 1 unlocks: any other byte of a damaged file reads as locked.
                      LoadCase{"StrayBytes", true, std::string("\1\2\377\x7F\1\0\0\0\0\1", 10), std::string("\1\0\0\0\1\0\0\0\0\1", 10)},
                      LoadCase{"Empty", true, "", std::string(10, '\0')}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SaveData, StrayBytesAreWrittenBackAsZeroAndSettingStoresOne) {
  testsupport::EnterTempDataDir();
  testsupport::WriteFile("save000.sav", std::string("\0\x7F\0\0\0\0\0\0\0\1", 10));
  SaveData::Load();
  EXPECT_FALSE(SaveData::IsSet(1));
  EXPECT_TRUE(SaveData::IsSet(9));
  SaveData::Set(7);
  SaveData::Set(10);  // out of range: ignored
  SaveData::Set(-1);
  ASSERT_TRUE(SaveData::Save());
  EXPECT_EQ(testsupport::ReadFile("save000.sav"), std::string("\0\0\0\0\0\0\0\1\0\1", 10));
  EXPECT_EQ(SaveData::WriteFault(), "");
}

// A save that cannot be written is found at start, before any progress is at stake, and named
// with its reason; the probe leaves no file behind.
TEST(SaveData, AFolderInThePlaceOfTheFileIsAWriteFault) {
  testsupport::EnterTempDataDir();
  std::filesystem::create_directory("save000.sav");
  SaveData::Load();
  EXPECT_EQ(SaveData::WriteFault(), "save000.sav: Is a directory");
  EXPECT_FALSE(SaveData::Save());
  EXPECT_FALSE(std::filesystem::exists("save000.sav.tmp"));
  std::filesystem::remove("save000.sav");
  EXPECT_TRUE(SaveData::Save());
  EXPECT_EQ(SaveData::WriteFault(), "");
}

TEST(SaveData, AFailedWriteLeavesTheOldFileWhole) {
  testsupport::EnterTempDataDir();
  const std::string old("\1\1\1\1\1\1\1\1\1\1", 10);
  testsupport::WriteFile("save000.sav", old);
  // The temporary file cannot be made where a folder of its name stands.
  std::filesystem::create_directory("save000.sav.tmp");
  SaveData::Set(0);
  EXPECT_FALSE(SaveData::Save());
  EXPECT_EQ(testsupport::ReadFile("save000.sav"), old);
}

}  // namespace
