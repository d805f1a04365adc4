// The reward phase with small scripts of its own: the flags it gives the script, and what the
// flags the script leaves decide.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/Kartova_Observer_Reward.h"
#include "platform/TestDriver.h"
#include "save/SaveData.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::TableFixture;

class RewardPhaseTest : public ::testing::Test {
 protected:
  // Loads a reward script of the given body (a line ending "[end]" is added).
  void Script(const std::string& body) {
    testsupport::WriteFile("data/script/reward.txt", body + "\r\n[end]\r\n");
    SystemContext& c = SystemContext::Instance();
    c.scripts.StartAll();
    while (c.StepLoaders() == 1) {
    }
  }
  // Runs the phase to its end; the phase that follows, none when it never ended.
  std::optional<PhaseId> Play(Kartova_Observer_Reward& reward) {
    for (int frame = 0; frame < 100; ++frame) {
      t.Frame();
      const int r = reward.Update();
      t.board->Draw();
      if (r == 1) {
        const PhaseId next = reward.NextScene();
        reward.Finish();
        return next;
      }
    }
    return std::nullopt;
  }
  TableFixture t;
};

TEST_F(RewardPhaseTest, AWinTellsTheScriptItsRivalsAndUnlocksAndSavesAtOnce) {
  Script("[flag target=変身 val=1][flag target=キャラ val=3]");
  t.Deal({{2, 1}, {5, 0}});
  t.board->humanWon = true;
  Kartova_Observer_Reward reward(t.board.get());
  t.Frame();
  reward.Update();  // set-up: the flags are in before the script's first command
  EXPECT_EQ(reward.engine.flags, (std::map<std::string, int>{{"勝敗", 0}, {"Orla", 1}, {"Ivro", 1}}));
  EXPECT_FALSE(t.board->boardVisible);
  EXPECT_EQ(t.board->overlays.back(), &reward.novel);
  EXPECT_EQ(Play(reward), PhaseId::None);
  EXPECT_TRUE(SaveData::IsSet(8));
  // On disk before the program ends.
  EXPECT_EQ(testsupport::ReadFile("save000.sav"), std::string("\0\0\0\0\0\0\0\0\1\0", 10));
  EXPECT_TRUE(t.board->overlays.empty());
}

// A script with an "afterwin" part asks there, once the win's scene has ended, what follows.
TEST_F(RewardPhaseTest, AfterAWinTheScriptsAfterwinPartChoosesWhatFollows) {
  Script("[flag target=変身 val=0][flag target=キャラ val=1]\r\n[end]\r\n*afterwin\r\n[flag target=その後 val=1]");
  t.Deal({{2, 0}});
  t.board->humanWon = true;
  Kartova_Observer_Reward reward(t.board.get());
  EXPECT_EQ(Play(reward), PhaseId::Set);
  EXPECT_TRUE(SaveData::IsSet(1));
  EXPECT_TRUE(t.board->opponents.empty());
}

struct WinCase {
  const char* name;
  const char* body;
  std::vector<std::pair<int, int>> opponents;
  int unlocked;  // -1 for none
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class RewardAfterAWin : public RewardPhaseTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(RewardAfterAWin, UnlocksOnlyAFlagInRange) {
  Script(GetParam().body);
  t.Deal(GetParam().opponents);
  t.board->humanWon = true;
  Kartova_Observer_Reward reward(t.board.get());
  EXPECT_EQ(Play(reward), PhaseId::None);
  for (int i = 0; i < SaveData::kFlagCount; ++i) EXPECT_EQ(SaveData::IsSet(i), i == GetParam().unlocked) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, RewardAfterAWin,
    ::testing::Values(
        // Without rivals the script is told "Grend" (this script answers it with flag 1).
        WinCase{"NoRivalTellsGrend", "[if target=Grend val=1][flag target=変身 val=0][flag target=キャラ val=1][endif]", {}, 1},
        WinCase{"IndexTen", "[flag target=変身 val=2][flag target=キャラ val=0]", {{1, 0}}, -1},
        WinCase{"FormUnset", "[flag target=キャラ val=4]", {{1, 0}}, -1},
        WinCase{"IndexFive", "[flag target=変身 val=0][flag target=キャラ val=5]", {{1, 0}}, 5}),
    [](const auto& test) { return std::string(test.param.name); });

class RewardAfterALoss : public RewardPhaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardAfterALoss, TheScriptChoosesWhatFollows) {
  const int after = GetParam();
  Script(after == -1 ? "" : "[flag target=その後 val=" + std::to_string(after) + "]");
  t.Deal({{3, 2}});
  t.board->humanWon = false;
  Kartova_Observer_Reward reward(t.board.get());
  t.Frame();
  reward.Update();
  EXPECT_EQ(reward.engine.flags, (std::map<std::string, int>{{"勝敗", 1}}));
  EXPECT_TRUE(t.board->boardVisible);  // the table stays under the script after a loss
  const std::optional<PhaseId> next = Play(reward);
  switch (after) {
    case 0:  // a rematch against the same rival, with a fresh table and a match music
      EXPECT_EQ(next, PhaseId::Start);
      EXPECT_EQ(t.board->players.Count(), 0);
      EXPECT_EQ(t.board->supply.Count(), 0);
      EXPECT_EQ(t.board->opponents, (std::vector<std::pair<int, int>>{{3, 2}}));
      EXPECT_NE(testdriver::SoundPath(t.board->sound.CurrentMusic()).find("bgm_"), std::string::npos);
      break;
    case 1:  // a new selection with nobody chosen
      EXPECT_EQ(next, PhaseId::Set);
      EXPECT_EQ(t.board->players.Count(), 0);
      EXPECT_TRUE(t.board->opponents.empty());
      break;
    default:  // the title, the table hidden on the last frame
      EXPECT_EQ(next, PhaseId::None);
      EXPECT_FALSE(t.board->boardVisible);
      EXPECT_EQ(t.board->players.Count(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(ThenWhat, RewardAfterALoss, ::testing::Values(0, 1, 2, -1));

TEST_F(RewardPhaseTest, WithoutItsScriptThePhaseEndsAsIfTheScriptSetNothing) {
  SystemContext& c = SystemContext::Instance();
  c.scripts.StartAll();  // no reward script in the folder
  while (c.StepLoaders() == 1) {
  }
  t.Deal({{1, 0}});
  t.board->humanWon = false;
  Kartova_Observer_Reward reward(t.board.get());
  EXPECT_EQ(Play(reward), PhaseId::None);
}

}  // namespace
