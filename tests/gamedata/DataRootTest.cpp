// Which folders count as the game's data, the order they are looked for in, and the reader the
// game and the tools share: a stray data/ is passed over, data.dat members read like files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gamedata/DataFiles.h"
#include "gamedata/DataRoot.h"
#include "support/TestEnvironment.h"

namespace {

using gamedata::DataPlace;

// Builds small folder trees on disk and checks what gamedata makes of them. The parameterised test
// lays out one FolderCase at a time and compares both acceptance answers with the row. The search
// test asks twice in one working directory, before and after it gains real data folders. The
// reader tests hand a root to DataFiles and read game paths through it. Those later tests use
// relative paths, so they enter their new folder before writing anything.
struct FolderCase {
  const char* name;
  std::vector<std::string> folders;  // made below the case's folder
  std::vector<std::string> files;
  bool holdsData;
  bool namedAsData;  // accepted by --data, which also takes a data folder itself (named "data")
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class GameDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(GameDataFolder, CountsOnlyWithTheGamesFiles) {
  const std::string dir = testsupport::NewFolder("case");
  for (const std::string& folder : GetParam().folders) std::filesystem::create_directories(dir + "/" + folder);
  // Contents are a single "x", so the Archive row counts although its data.dat could not be
  // unpacked: the answer rests on what exists, not on what is inside.
  for (const std::string& file : GetParam().files) testsupport::WriteFile(dir + "/" + file, "x");
  EXPECT_EQ(gamedata::HoldsGameData(dir), GetParam().holdsData);
  // A folder may be accepted as the parent of data/ or as the data folder itself, so one yes out
  // of two is enough; a false row needs both calls to refuse.
  EXPECT_EQ(gamedata::NamedDataRoot(dir).has_value() || gamedata::NamedDataRoot(dir + "/data").has_value(),
            GetParam().namedAsData);
}

// The last row makes data.dat a directory, so the name alone must not count. The lambda turns each
// row's name into the test's suffix, which gtest requires to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataFolder,
    ::testing::Values(FolderCase{"Empty", {}, {}, false, false},
                      FolderCase{"StrayDataWithNotes", {}, {"data/notes.txt"}, false, false},
                      FolderCase{"DataWithScriptsOnly", {"data/script"}, {}, false, false},
                      FolderCase{"DataWithScriptsAndPictures", {"data/script", "data/graphic"}, {}, true, true},
                      FolderCase{"Archive", {}, {"data.dat"}, true, true},
                      FolderCase{"FolderNamedLikeTheArchive", {"data.dat"}, {}, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameDataSearch, PassesOverAStrayDataFolderInTheWorkingDirectory) {
  std::filesystem::current_path(testsupport::NewFolder("home"));
  testsupport::WriteFile("data/notes.txt", "mine");
  const gamedata::DataRoot root = gamedata::FindDataRoot("../share/games/velmora/");
  // The test program's folder holds no data, nor an installed prefix beside it.
  EXPECT_EQ(root.place, DataPlace::Nowhere);
  // notes.txt is still in data/, so a foreign file does no harm once script and graphic stand
  // beside it, even empty.
  std::filesystem::create_directories("data/script");
  std::filesystem::create_directories("data/graphic");
  EXPECT_EQ(gamedata::FindDataRoot("../share/games/velmora/").place, DataPlace::WorkDir);
}

TEST(GameDataReader, ReadsLooseFilesBeforeArchiveMembers) {
  std::filesystem::current_path(testsupport::NewFolder("game"));
  testsupport::WriteFile("pack/script/a.txt", "packed a");
  testsupport::WriteFile("pack/script/b.txt", "packed b");
  ASSERT_EQ(std::system((std::string("cd pack && '") + VELMORA_CMAKE_COMMAND + "' -E tar cf ../data.dat --format=zip -- script").c_str()), 0);
  testsupport::WriteFile("data/script/a.txt", "loose a");
  gamedata::DataFiles files(gamedata::RootAt("", DataPlace::WorkDir));
  std::string bytes;
  // Starts as Loose so that the Archive expected below can only come from a Read that set it.
  gamedata::DataFiles::Source from = gamedata::DataFiles::Source::Loose;
  ASSERT_TRUE(files.Read("data/script/a.txt", bytes, &from));
  EXPECT_EQ(bytes, "loose a");
  ASSERT_TRUE(files.Read("data/script/b.txt", bytes, &from));
  EXPECT_EQ(bytes, "packed b");
  EXPECT_EQ(from, gamedata::DataFiles::Source::Archive);
  EXPECT_EQ(files.Shown("data/script/b.txt"), "data.dat/script/b.txt");
  EXPECT_TRUE(files.IsFile("data/script/b.txt"));
  EXPECT_FALSE(files.IsFile("data/script"));
  EXPECT_FALSE(files.Read("data/script/c.txt", bytes));
  EXPECT_EQ(errno, ENOENT);
  // a.txt exists in both places but is listed once: a.txt and b.txt make two.
  EXPECT_EQ(files.List("data/script").size(), 2u);
}

TEST(GameDataReader, ReadsADataFolderNamedItself) {
  std::filesystem::current_path(testsupport::NewFolder("sources"));
  testsupport::WriteFile("content/data/cd.csv", "table");
  // The root takes the place of the path's first data/ only: data/data/cd.csv becomes
  // content/data/cd.csv.
  gamedata::DataFiles files(gamedata::LooseDataRoot("content", DataPlace::Named));
  std::string bytes;
  ASSERT_TRUE(files.Read("data/data/cd.csv", bytes));
  EXPECT_EQ(bytes, "table");
  EXPECT_EQ(files.Shown("data/data/cd.csv"), "content/data/cd.csv");
}

}  // namespace
