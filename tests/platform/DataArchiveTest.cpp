// Reading the game's files through the data archive: members, missing members, a corrupt or
// missing archive, and loose files before members.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"

namespace {

// Packs the files below pack/ into data.dat in the working directory, as the build does.
void PackArchive(const std::vector<std::pair<std::string, std::string>>& members) {
  std::filesystem::create_directories("pack");
  for (const auto& [name, bytes] : members) testsupport::WriteFile("pack/" + name, bytes);
  const std::string command = std::string("cd pack && '") + VELMORA_CMAKE_COMMAND +
                              "' -E tar cf ../data.dat --format=zip -- *";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Every line of a file read through the kit; empty when it cannot be opened.
std::vector<std::string> Lines(const char* path) {
  std::vector<std::string> lines;
  const int handle = FileRead_open(path);
  if (handle == 0) return lines;
  char buf[256];
  while (FileRead_gets(buf, sizeof buf, handle) != -1) lines.emplace_back(buf);
  FileRead_close(handle);
  return lines;
}

// The names FileRead_findFirst and findNext give for a pattern.
std::vector<std::string> Listing(const char* pattern) {
  std::vector<std::string> names;
  FILEINFO info{};
  const int handle = FileRead_findFirst(pattern, &info);
  if (handle == -1) return names;
  do names.emplace_back(info.Name);
  while (FileRead_findNext(handle, &info) == 0);
  FileRead_findClose(handle);
  return names;
}

std::string RealPicture() { return testsupport::ReadFile(VELMORA_DATA_DIR "/graphic/cg_cb.bmp"); }

class DataArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::EnterTempDataDir();
    testdriver::Enable();
  }
  void TearDown() override { DxLib_End(); }
};

TEST_F(DataArchive, MembersAreReadLikeLooseFiles) {
  const std::string picture = RealPicture();
  ASSERT_FALSE(picture.empty());
  PackArchive({{"script/a.txt", "one\r\ntwo\r\n"}, {"graphic/card.bmp", picture}});
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(Lines("data/script/a.txt"), (std::vector<std::string>{"one", "two"}));
  int width = 0, height = 0;
  EXPECT_EQ(GetGraphSize(LoadGraph("data/graphic/card.bmp"), &width, &height), 0);
  EXPECT_GT(width, 0);
  EXPECT_EQ(Listing("data/script/*.txt"), std::vector<std::string>{"a.txt"});
  // An asynchronous open of a member is pending until the frames pass, then ready.
  testdriver::SetAsyncDelayFrames(2);
  const int handle = FileRead_open("data/script/a.txt", TRUE);
  EXPECT_EQ(CheckHandleASyncLoad(handle), 1);
  EXPECT_EQ(GetASyncLoadNum(), 1);
  ScreenFlip();
  ScreenFlip();
  EXPECT_EQ(CheckHandleASyncLoad(handle), 0);
  EXPECT_EQ(GetASyncLoadNum(), 0);
}

TEST_F(DataArchive, LooseFilesComeBeforeMembers) {
  PackArchive({{"script/a.txt", "packed\r\n"}, {"script/b.txt", "packed\r\n"}});
  testsupport::WriteFile("data/script/a.txt", "loose\r\n");
  testsupport::WriteFile("data/script/c.txt", "loose\r\n");
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(Lines("data/script/a.txt"), std::vector<std::string>{"loose"});
  EXPECT_EQ(Lines("data/script/b.txt"), std::vector<std::string>{"packed"});
  // One listing of both, each name once.
  EXPECT_EQ(Listing("data/script/*.txt"), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
}

// What is not there reads as missing, whatever the reason; only an archive that is there but
// cannot be read says so, once.
enum class ArchiveKind { None, WithoutTheFiles, Bytes };

struct MissingCase {
  const char* name;
  ArchiveKind kind;
  std::string bytes;  // the archive's bytes for ArchiveKind::Bytes
  int stderrLines;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class DataArchiveMissing : public DataArchive, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(DataArchiveMissing, ReadsAsAMissingFile) {
  if (GetParam().kind == ArchiveKind::WithoutTheFiles) PackArchive({{"graphic/other.png", "x"}});
  if (GetParam().kind == ArchiveKind::Bytes) testsupport::WriteFile("data.dat", GetParam().bytes);
  // Caught from the start: the kit's own start already looks for the window icon.
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(FileRead_open("data/script/a.txt"), 0);
  EXPECT_EQ(FileRead_open("data/data/cd.csv", TRUE), 0);
  EXPECT_EQ(LoadGraph("data/graphic/card.bmp"), -1);
  EXPECT_EQ(LoadSoundMem("data/sound/card_use.ogg"), -1);
  FILEINFO info{};
  EXPECT_EQ(FileRead_findFirst("data/script/*.txt", &info), -1);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // Each file found nowhere is named once as missing; only the archive's own trouble names it.
  EXPECT_NE(errors.find("velmora: cannot open data/script/a.txt: No such file or directory\n"), std::string::npos)
      << errors;
  int archiveLines = 0;
  for (size_t at = errors.find("data.dat"); at != std::string::npos; at = errors.find("data.dat", at + 1)) ++archiveLines;
  EXPECT_EQ(archiveLines, GetParam().stderrLines) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataArchiveMissing,
    ::testing::Values(MissingCase{"NoArchive", ArchiveKind::None, "", 0},
                      MissingCase{"MissingMember", ArchiveKind::WithoutTheFiles, "", 0},
                      MissingCase{"NotAZip", ArchiveKind::Bytes, "this is not a zip file at all", 1},
                      // A zip's first local header and nothing after it: no directory to read.
                      MissingCase{"CutShort", ArchiveKind::Bytes, std::string("PK\x03\x04\x14\0\0\0\0\0", 10), 1},
                      MissingCase{"EmptyFile", ArchiveKind::Bytes, "", 1}),
    [](const auto& test) { return std::string(test.param.name); });

// A member whose listed size is not what it holds: the sizes in its local header and in the
// archive's directory are both rewritten, as a damaged or hostile archive would have them.
void ListMemberAs(const std::string& name, const uint32_t size) {
  std::string zip = testsupport::ReadFile("data.dat");
  const auto put = [&](const size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + static_cast<size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
  };
  put(zip.find(name) - 30 + 22);   // the local header, then the archive's directory
  put(zip.rfind(name) - 46 + 24);
  testsupport::WriteFile("data.dat", zip);
}

struct ListedCase {
  const char* name;
  uint32_t listed;
  const char* line;
};

class DataArchiveListed : public DataArchive, public ::testing::WithParamInterface<ListedCase> {};

// Refused with the true reason, and never unpacked past what the game could use.
TEST_P(DataArchiveListed, IsRefusedWithTheReason) {
  PackArchive({{"script/a.txt", std::string(3000, 'a')}});
  ListMemberAs("script/a.txt", GetParam().listed);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(DxLib_Init(), 0);
  EXPECT_EQ(FileRead_open("data/script/a.txt"), 0);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find(GetParam().line), std::string::npos) << errors;
  EXPECT_EQ(errors.find("a.txt: No such file"), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataArchiveListed,
    ::testing::Values(ListedCase{"AboveTheCeiling", 3u << 30,
                                 "cannot open data/script/a.txt: in data.dat: listed as 3221225472 bytes, more than the "
                                 "67108864 a file of the game may have; not unpacked"},
                      ListedCase{"LargerThanItHolds", 100000,
                                 "cannot open data/script/a.txt: in data.dat: listed as 100000 bytes but "}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
