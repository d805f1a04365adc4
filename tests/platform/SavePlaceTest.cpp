// Where the save file goes: the rule case by case, then the rule as the game meets it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Kit.h"
#include "platform/KitSavePlace.h"
#include "save/SaveData.h"
#include "support/TestEnvironment.h"

namespace {

using kit::SavePlace;

struct PlaceCase {
  const char* name;
  kit::SavePlaceFacts facts;
  SavePlace place;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class SavePlaceRule : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SavePlaceRule, PlacesTheFile) { EXPECT_EQ(kit::ChooseSavePlace(GetParam().facts), GetParam().place); }

// Facts in order: file in the working directory, data there, it is the source tree, installed,
// the player's folder available.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavePlaceRule,
    ::testing::Values(
        PlaceCase{"InstalledStartedAnywhere", {false, false, false, true, true}, SavePlace::UserDataDir},
        PlaceCase{"InstalledWithAnOldSaveHere", {true, false, false, true, true}, SavePlace::WorkDir},
        PlaceCase{"InstalledInAFolderOfData", {false, true, false, true, true}, SavePlace::WorkDir},
        PlaceCase{"InstalledStartedFromTheSourceTree", {false, false, true, true, true}, SavePlace::UserDataDir},
        PlaceCase{"BuildRunFromTheSourceTree", {false, false, true, false, true}, SavePlace::WorkDir},
        PlaceCase{"BuildRunInItsOwnFolder", {false, true, false, false, true}, SavePlace::WorkDir},
        PlaceCase{"BuildStartedElsewhere", {false, false, false, false, true}, SavePlace::UserDataDir},
        PlaceCase{"BuildStartedElsewhereWithASave", {true, false, false, false, true}, SavePlace::WorkDir},
        PlaceCase{"NoPlayersFolder", {false, false, false, true, false}, SavePlace::WorkDir}),
    [](const auto& test) { return std::string(test.param.name); });

// The working directory of each case below is a fresh folder; data/ is taken away when the case
// wants none (the test program's own folder holds no data either).
class PlayerFile : public ::testing::Test {
 protected:
  void SetUp() override { dir = testsupport::EnterTempDataDir(); }
  std::string PlayersSave() const { return dir + "/xdg-data/velmora/save000.sav"; }
  std::string dir;
};

TEST_F(PlayerFile, StaysInAFolderOfData) {
  EXPECT_EQ(PlayerFilePath("save000.sav"), "save000.sav");
  EXPECT_FALSE(std::filesystem::exists(dir + "/xdg-data/velmora"));
}

TEST_F(PlayerFile, NeverGoesIntoAStrayDataFolder) {
  // Someone else's data/ in the folder the game was started from (a home folder, say).
  std::filesystem::remove_all("data");
  testsupport::WriteFile("data/notes.txt", "mine");
  EXPECT_EQ(PlayerFilePath("save000.sav"), PlayersSave());
}

TEST_F(PlayerFile, StaysBesideAnOldSave) {
  std::filesystem::remove_all("data");
  testsupport::WriteFile("save000.sav", std::string(10, '\1'));
  EXPECT_EQ(PlayerFilePath("save000.sav"), "save000.sav");
}

TEST_F(PlayerFile, GoesToThePlayersFolderFromAnywhereElse) {
  std::filesystem::remove_all("data");
  EXPECT_EQ(PlayerFilePath("save000.sav"), PlayersSave());
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/xdg-data/velmora"));
  EXPECT_EQ(PlayerFilePath("saves/save000.sav"), "saves/save000.sav");
}

TEST_F(PlayerFile, StaysHereWithoutAPlayersFolder) {
  std::filesystem::remove_all("data");
  // A file where the folder should be: it cannot be made.
  testsupport::WriteFile("xdg-data/velmora", "");
  EXPECT_EQ(PlayerFilePath("save000.sav"), "save000.sav");
}

TEST_F(PlayerFile, AGameStartedElsewhereReadsAndWritesItsSaveThere) {
  std::filesystem::remove_all("data");
  testsupport::WriteFile(PlayersSave(), std::string("\0\0\1", 3));
  {
    testsupport::Game game;
    game.Frames(3);
    EXPECT_TRUE(SaveData::IsSet(2));
  }
  EXPECT_EQ(testsupport::ReadFile(PlayersSave()), std::string("\0\0\1\0\0\0\0\0\0\0", 10));
  EXPECT_FALSE(std::filesystem::exists("save000.sav"));
}

}  // namespace
