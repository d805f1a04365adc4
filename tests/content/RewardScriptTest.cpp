// The shipped reward script, played by the reward phase with clicks on its choices: every
// rival's two rewards can be unlocked, a match without rivals unlocks nothing, and a loss
// offers what follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "cards/Kartova_Observer_Reward.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "save/SaveData.h"
#include "support/StoryInput.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::TableFixture;

class RewardScript : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all("data/script");
    std::filesystem::create_directory_symlink(std::string(VELMORA_DATA_DIR) + "/script", "data/script");
    SystemContext& c = SystemContext::Instance();
    c.scripts.StartAll();
    while (c.StepLoaders() == 1) {
    }
    testdriver::SetMouse(790, 10);
  }
  // One frame of the phase and the board; true once the phase ended.
  bool Step() {
    t.Frame();
    const bool done = reward->Update() == 1;
    t.board->Draw();
    return done;
  }
  // Clicks at (x, y): a press frame and a release frame. True once the phase ended.
  bool Click(const int x, const int y) {
    testdriver::SetMouse(x, y);
    testdriver::SetMouseButtons(MOUSE_INPUT_LEFT);
    bool done = Step();
    testdriver::SetMouseButtons(0);
    done = Step() || done;
    testdriver::SetMouse(790, 10);
    return done;
  }
  // Plays the script: the nth "・" choice each time choices are drawn (from the list given, in
  // order), clicks through every wait otherwise. Returns the phase that follows, none when the
  // script never ended.
  std::optional<PhaseId> Play(std::vector<int> choices) {
    reward = std::make_unique<Kartova_Observer_Reward>(t.board.get());
    int seenChoices = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      bool done = Step();
      const auto choice = choices.empty() ? std::nullopt : testsupport::FindGlyph("・", choices.front());
      if (!done && choice.has_value() && ++seenChoices > 12) {
        // Every choice is laid out a frame at a time: click once the script holds on them all.
        done = Click(choice->first, choice->second);
        choices.erase(choices.begin());
        seenChoices = 0;
      } else if (!done && frame % 3 == 0) {
        done = Click(10, 10);
      }
      if (done) return reward->NextScene();
    }
    return std::nullopt;
  }
  TableFixture t;
  std::unique_ptr<Kartova_Observer_Reward> reward;
};

TEST_F(RewardScript, EveryRivalsTwoRewardsCanBeUnlocked) {
  t.Deal({{1, 0}, {2, 0}, {3, 0}});
  std::string save(10, '\0');
  for (int form = 0; form < 2; ++form) {
    for (int heroine = 0; heroine < 3; ++heroine) {
      t.board->humanWon = true;
      t.board->boardVisible = true;
      // The heroine, the form, then after the whole scene the title.
      EXPECT_EQ(Play({heroine, form, 2}), PhaseId::None) << heroine << "/" << form;
      save[static_cast<size_t>(form * 5 + heroine)] = 1;
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(SaveData::Flags()), 10), save) << heroine << "/" << form;
    }
  }
}

TEST_F(RewardScript, TheOtherTwoRivalsAndAPracticeMatch) {
  t.Deal({{4, 2}, {5, 1}});
  // After a win's scene the same choices as after a loss: a rematch, a new selection.
  t.board->humanWon = true;
  EXPECT_EQ(Play({1, 1, 0}), PhaseId::Start);
  EXPECT_TRUE(SaveData::IsSet(9));
  t.board->humanWon = true;
  EXPECT_EQ(Play({0, 0, 1}), PhaseId::Set);
  EXPECT_TRUE(SaveData::IsSet(3));
  t.board->opponents.clear();
  t.board->humanWon = true;
  EXPECT_EQ(Play({2}), PhaseId::None);  // no rival: nothing more is unlocked
  int set = 0;
  for (int i = 0; i < 10; ++i) set += SaveData::IsSet(i) ? 1 : 0;
  EXPECT_EQ(set, 2);
}

TEST_F(RewardScript, ALossOffersARematchANewSelectionOrTheTitle) {
  const PhaseId expected[] = {PhaseId::Start, PhaseId::Set, PhaseId::None};
  for (int choice = 0; choice < 3; ++choice) {
    t.Deal({{2, 0}});
    t.board->humanWon = false;
    EXPECT_EQ(Play({choice}), expected[choice]) << choice;
    EXPECT_EQ(reward->engine.flags.at("その後"), choice);
    t.board->players.Clear();
    t.board->supply.Clear();
  }
}

}  // namespace
