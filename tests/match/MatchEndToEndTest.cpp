// A whole match of the real game, headless, from the title: three opponents chosen on the
// selection screen, the human passing every phase through the pass area, until someone wins.
#include <gtest/gtest.h>

#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Win.h"
#include "app/Scene_Title.h"
#include "match/Scene_Kartova.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/RealData.h"
#include "support/StoryInput.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Click;
using testsupport::Game;

Scene_Kartova* CardGame(Game& game) { return dynamic_cast<Scene_Kartova*>(game.Loop().Current()); }

template <typename Phase>
Phase* PhaseIs(Game& game) {
  Scene_Kartova* scene = CardGame(game);
  return scene == nullptr ? nullptr : dynamic_cast<Phase*>(scene->Phase());
}

TEST(MatchEndToEnd, ThreeRivalsFromTheTitleToTheResult) {
  testsupport::EnterRealData();
  testdriver::SeedRand(7);
  Game game;
  testdriver::SetMouse(10, 10);
  game.Frames(25);  // loading, then the title's set-up
  Click(game, 600, 370);  // "ゲーム"
  ASSERT_NE(CardGame(game), nullptr);
  game.Frames(5);
  // Faces 1, 3 and 5; the second slot at level 2.
  Click(game, 82 + 70, 92 + 70);
  Click(game, 82 + 70, 260 + 70);
  Click(game, 272 + 70, 428 + 70);
  Click(game, 668 + 30, 363 + 15);
  Click(game, 100, 540);  // the finishing button
  game.Frames(2);
  Kartova_Board* board = CardGame(game)->Board();
  ASSERT_EQ(board->opponents.size(), 3u);
  EXPECT_EQ(board->opponents[1], std::make_pair(3, 2));

  // Ctrl hurries every slide and banner; the human passes whenever asked.
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  int frames = 0;
  while (PhaseIs<Kartova_Observer_Win>(game) == nullptr && frames < 60000) {
    const bool humanAsked = (PhaseIs<Kartova_Observer_Act>(game) != nullptr || PhaseIs<Kartova_Observer_Buy>(game) != nullptr) &&
                            board->players.CurrentPlayer() != nullptr && board->players.CurrentPlayer()->isHuman;
    if (humanAsked) {
      Click(game, 50, 585);
      frames += 2;
    } else {
      ASSERT_TRUE(game.Frame());
      ++frames;
    }
  }
  ASSERT_NE(PhaseIs<Kartova_Observer_Win>(game), nullptr) << "no winner after " << frames << " frames";
  const Kartova_Player* winner = board->players.CurrentPlayer();
  EXPECT_GE(winner->victoryPoints, 30);
  EXPECT_FALSE(winner->isHuman);
  game.Frame();
  EXPECT_FALSE(board->humanWon);
  // The lose picture is shown over the table.
  bool shown = false;
  for (const auto& d : testdriver::Draws())
    shown = shown || testdriver::GraphPath(d.handle) == "data/graphic/cg_w1.bmp";
  EXPECT_TRUE(shown);
  // A confirm ends the result; the reward script offers what follows a loss: "back to the
  // title", the third choice, hides the table and the title follows.
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  int settled = 0;
  for (int frame = 0; frame < 2000 && CardGame(game) != nullptr; ++frame) {
    game.Frame();
    const auto choice = testsupport::FindGlyph("・", 2);
    if (choice.has_value() && ++settled > 12) {
      Click(game, choice->first, choice->second);
      settled = 0;
    } else if (!choice.has_value() && frame % 4 == 0) {
      Click(game, 10, 10);
    }
  }
  ASSERT_EQ(CardGame(game), nullptr);
  EXPECT_NE(dynamic_cast<Scene_Title*>(game.Loop().Current()), nullptr);
}

}  // namespace
