// A match quit before its end is kept and taken up at the next start; a damaged one is set
// aside; a match given up counts as lost.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/GameMenu.h"
#include "app/Scene_Title.h"
#include "match/KeptMatch.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Win.h"
#include "match/MatchMenu.h"
#include "match/MatchRecord.h"
#include "match/Scene_Kartova.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "system/Input.h"
#include "support/ProcessReset.h"
#include "support/RealData.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Click;
using testsupport::Game;

constexpr int kContinueX = 600, kContinueY = 255;

Scene_Kartova* CardGame(Game& game) { return dynamic_cast<Scene_Kartova*>(game.Loop().Current()); }

template <typename Phase>
Phase* PhaseIs(Game& game) {
  Scene_Kartova* scene = CardGame(game);
  return scene == nullptr ? nullptr : dynamic_cast<Phase*>(scene->Phase());
}

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

void PressKey(Game& game, const int code) {
  testdriver::SetKey(code, true);
  game.Frame();
  testdriver::SetKey(code, false);
  game.Frame();
}

// From the title, a match against rival 1 at level 0.
void StartMatch(Game& game) {
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  Click(game, 600, 370);  // "ゲーム"
  ASSERT_NE(CardGame(game), nullptr);
  game.Frames(5);
  Click(game, 82 + 70, 92 + 70);
  Click(game, 100, 540);  // the finishing button
  game.Frames(2);
}

// From the title of a fresh start, 「対戦のつづき」 and a few frames of the match taken up.
void ContinueFromTitle(Game& game) {
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  Click(game, kContinueX, kContinueY);
  game.Frames(3);
}

// Hurries the match with Ctrl, the human passing whenever asked, until done holds (within
// frames: a rival that looks ahead thinks for real time while they run).
bool PlayUntil(Game& game, const std::function<bool()>& done, const int frames = 60000) {
  Kartova_Board* const board = CardGame(game)->Board();
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  for (int frame = 0; frame < frames && !done(); ++frame) {
    const Kartova_Player* const current = board->players.CurrentPlayer();
    const bool humanAsked = (PhaseIs<Kartova_Observer_Act>(game) != nullptr || PhaseIs<Kartova_Observer_Buy>(game) != nullptr) &&
                            current != nullptr && current->isHuman;
    if (humanAsked) Click(game, 50, 585);
    else if (!game.Frame()) return false;
  }
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  return done();
}

TEST(KeptMatch, QuitInTheThirdTurnAndContinuedToTheSameStateThenPlayedToItsEnd) {
  testsupport::EnterRealData();
  testdriver::SeedRand(7);
  MatchModel kept;
  std::vector<std::pair<int, int>> keptRivals;
  {
    Game game;
    StartMatch(game);
    Kartova_Board* const board = CardGame(game)->Board();
    ASSERT_TRUE(PlayUntil(game, [&] {
      return PhaseIs<Kartova_Observer_Act>(game) != nullptr && board->players.turn == 3 && board->players.current == 0;
    }));
    kept = CardGame(game)->TurnStart();
    keptRivals = board->opponents;
    EXPECT_EQ(kept.Turn(), 3);
    EXPECT_EQ(kept.Current(), 0);
    // Escape closes the match menu, then the log, and only then opens the game's menu, whose
    // ゲーム終了 ends the game.
    Click(game, (MatchMenu::kButtonX1 + MatchMenu::kButtonX2) / 2, (MatchMenu::kButtonY1 + MatchMenu::kButtonY2) / 2);
    ASSERT_TRUE(CardGame(game)->Menu().IsOpen());
    PressKey(game, KEY_INPUT_ESCAPE);
    EXPECT_FALSE(CardGame(game)->Menu().IsOpen());
    PressKey(game, KEY_INPUT_L);
    ASSERT_TRUE(CardGame(game)->LogView().IsOpen());
    // The match's clock stands while the log is open.
    const int openAtMs = NowMs();
    game.Frames(10);
    EXPECT_EQ(NowMs(), openAtMs);
    PressKey(game, KEY_INPUT_ESCAPE);
    EXPECT_FALSE(CardGame(game)->LogView().IsOpen());
    ASSERT_NE(CardGame(game), nullptr);
    PressKey(game, KEY_INPUT_ESCAPE);
    ASSERT_NE(dynamic_cast<const GameMenu*>(game.Loop().Topmost()), nullptr);
    const int menuX = (GameMenu::kButtonX1 + GameMenu::kButtonX2) / 2;
    Click(game, menuX, GameMenu::ButtonY(static_cast<int>(GameMenu::Choice::kQuit)) + 10);
    EXPECT_TRUE(game.Ended());
    game.Shutdown();
  }
  ASSERT_TRUE(Exists(KeptMatch::DefaultPath()));

  // The next start offers the match on the title and takes it up card for card.
  ProcessReset::Run();
  testdriver::SeedRand(8);
  Game game;
  ContinueFromTitle(game);
  ASSERT_NE(CardGame(game), nullptr);
  Kartova_Board* const board = CardGame(game)->Board();
  EXPECT_EQ(board->opponents, keptRivals);
  EXPECT_TRUE(board->model == kept);
  EXPECT_EQ(board->players.turn, 3);
  for (int seat = 0; seat < board->model.SeatCount(); ++seat) {
    const SeatState& rules = board->model.Seat(seat);
    const Kartova_Player& shown = board->Seat(seat);
    ASSERT_EQ(shown.hand.Count(), static_cast<int>(rules.hand.size()));
    for (int i = 0; i < shown.hand.Count(); ++i) EXPECT_EQ(shown.hand.At(i)->record.id, rules.hand[static_cast<size_t>(i)]);
    EXPECT_EQ(shown.deck.Count(), static_cast<int>(rules.deck.size()));
    EXPECT_EQ(shown.discard.Count(), static_cast<int>(rules.discard.size()));
    EXPECT_EQ(shown.victoryPoints, rules.points);
  }
  ASSERT_TRUE(PlayUntil(game, [&] { return PhaseIs<Kartova_Observer_Win>(game) != nullptr; }));
  game.Frame();
  // Played to its end: nothing is kept, and the record counts the match.
  EXPECT_FALSE(Exists(KeptMatch::DefaultPath()));
  MatchRecord record;
  record.Load(MatchRecord::DefaultPath());
  EXPECT_EQ(record.Wins(1, 0) + record.Losses(1, 0), 1);
  game.Shutdown();
  EXPECT_FALSE(Exists(KeptMatch::DefaultPath()));
}

TEST(KeptMatch, ClosingTheWindowKeepsItButNotBeforeTheDeal) {
  testsupport::EnterRealData();
  {
    Game game;
    testdriver::SetMouse(10, 10);
    game.Frames(25);
    Click(game, 600, 370);  // "ゲーム": the selection screen, nothing dealt yet
    testdriver::RequestQuit();
    EXPECT_FALSE(game.Frame());
  }
  EXPECT_FALSE(Exists(KeptMatch::DefaultPath()));
  ProcessReset::Run();
  Game game;
  StartMatch(game);
  ASSERT_TRUE(PlayUntil(game, [&] { return PhaseIs<Kartova_Observer_Act>(game) != nullptr; }));
  testdriver::RequestQuit();
  EXPECT_FALSE(game.Frame());
  game.Shutdown();
  EXPECT_TRUE(Exists(KeptMatch::DefaultPath()));
}

// A practice match, begun with no rival chosen, is kept and taken up like any other.
TEST(KeptMatch, APracticeMatchWithNoRivalIsContinuedToo) {
  testsupport::EnterRealData();
  MatchModel kept;
  {
    Game game;
    testdriver::SetMouse(10, 10);
    game.Frames(25);
    Click(game, 600, 370);  // "ゲーム"
    game.Frames(5);
    Click(game, 100, 540);  // the finishing button, nobody chosen
    game.Frames(2);
    ASSERT_TRUE(PlayUntil(game, [&] { return PhaseIs<Kartova_Observer_Buy>(game) != nullptr; }));
    kept = CardGame(game)->Board()->model;
    ASSERT_EQ(kept.SeatCount(), 1);
    testdriver::RequestQuit();
    EXPECT_FALSE(game.Frame());
    game.Shutdown();
  }
  ProcessReset::Run();
  Game game;
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  Click(game, kContinueX, kContinueY);  // 「対戦のつづき」
  game.Frames(5);
  ASSERT_NE(CardGame(game), nullptr);
  EXPECT_FALSE(Exists(KeptMatch::SetAsidePath(KeptMatch::DefaultPath())));
  EXPECT_EQ(CardGame(game)->Board()->model.SeatCount(), 1);
}

TEST(KeptMatch, ADamagedOneIsSetAsideBesideTheEarlierOnesAndTheTitleOffersNothing) {
  testsupport::EnterRealData();
  const std::string path = KeptMatch::DefaultPath();
  // The last is a pipe in the file's place: refused at once, never waited on.
  const char* const damages[] = {"velmora-match 1\nmatch 2 0 three\n", "velmora-match 9\n", "\x01\x02 not text\xff",
                                 nullptr};
  const std::string asides[] = {KeptMatch::SetAsidePath(path), KeptMatch::SetAsidePath(path) + ".2",
                                KeptMatch::SetAsidePath(path) + ".3", KeptMatch::SetAsidePath(path) + ".4"};
  for (size_t i = 0; i < std::size(damages); ++i) {
    const char* const damage = damages[i];
    SCOPED_TRACE(damage != nullptr ? damage : "a pipe");
    if (damage != nullptr) {
      testsupport::WriteFile(path, damage);
    } else {
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    }
    const auto told = [] {
      int n = 0;
      for (const std::string& fault : ReportedFaults()) n += fault.find("kept match") != std::string::npos ? 1 : 0;
      return n;
    };
    const int toldBefore = told();
    Game game;
    testdriver::SetMouse(kContinueX, kContinueY);
    game.Frames(25);
    auto* const title = dynamic_cast<Scene_Title*>(game.Loop().Current());
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->PointedEntry().has_value());
    EXPECT_FALSE(Exists(path));
    struct stat aside {};
    ASSERT_EQ(lstat(asides[i].c_str(), &aside), 0);
    if (damage != nullptr) {
      EXPECT_EQ(testsupport::ReadFile(asides[i]), damage);
    } else {
      EXPECT_TRUE(S_ISFIFO(aside.st_mode));
    }
    // The earlier ones stay as they were.
    EXPECT_EQ(testsupport::ReadFile(asides[0]), damages[0]);
    EXPECT_EQ(told(), toldBefore + 1);  // one line, however often it is looked at
    game.Shutdown();
    ProcessReset::Run();
  }
}

TEST(KeptMatch, GivingUpAsksOnceMoreAndCountsALoss) {
  testsupport::EnterRealData();
  Game game;
  StartMatch(game);
  Kartova_Board* const board = CardGame(game)->Board();
  ASSERT_TRUE(PlayUntil(game, [&] { return PhaseIs<Kartova_Observer_Act>(game) != nullptr && board->players.current == 0; }));
  const auto centre = [](const int a, const int b) { return (a + b) / 2; };
  Click(game, centre(MatchMenu::kButtonX1, MatchMenu::kButtonX2), centre(MatchMenu::kButtonY1, MatchMenu::kButtonY2));
  const int firstX = centre(MatchMenu::kFirstX1, MatchMenu::kFirstX2), firstY = centre(MatchMenu::kFirstY1, MatchMenu::kFirstY2);
  const int secondX = centre(MatchMenu::kSecondX1, MatchMenu::kSecondX2), secondY = centre(MatchMenu::kSecondY1, MatchMenu::kSecondY2);
  Click(game, firstX, firstY);    // 降参
  Click(game, secondX, secondY);  // いいえ: back to the menu
  ASSERT_NE(CardGame(game), nullptr);
  EXPECT_TRUE(CardGame(game)->Menu().IsOpen());
  Click(game, firstX, firstY);  // 降参
  Click(game, firstX, firstY);  // はい
  game.Frames(2);
  EXPECT_EQ(CardGame(game), nullptr);
  EXPECT_NE(dynamic_cast<Scene_Title*>(game.Loop().Current()), nullptr);
  MatchRecord record;
  record.Load(MatchRecord::DefaultPath());
  EXPECT_EQ(record.Losses(1, 0), 1);
  game.Shutdown();
  EXPECT_FALSE(Exists(KeptMatch::DefaultPath()));
}

}  // namespace

namespace {

// From the title, a match against rival 2 at level (the first slot's level buttons).
void StartMatchAt(Game& game, const int level) {
  constexpr int kLevelX[] = {538, 603, 668, 733};
  testdriver::SetMouse(10, 10);
  game.Frames(25);
  Click(game, 600, 370);  // "ゲーム"
  ASSERT_NE(CardGame(game), nullptr);
  game.Frames(5);
  Click(game, 82 + 70 + 150, 92 + 70);  // the second face
  Click(game, kLevelX[level] + 10, 159 + 10);
  Click(game, 100, 540);  // the finishing button
  game.Frames(2);
}

// Every level's match, left while the rival waits for a decision in its third turn and taken
// up at the next start, goes on with the very decisions it would have taken had it never been
// left, and plays to its end (the look-ahead, whose matches are slow, for two more rounds).
TEST(KeptMatch, EveryLevelGoesOnWithTheDecisionsItWouldHaveTaken) {
  testsupport::EnterRealData();
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    testdriver::SeedRand(30 + level);
    // Played as far as the test goes: a look-ahead's matches two rounds on, the others to the end.
    const auto Played = [level](Game& g) {
      const Kartova_Board* const b = CardGame(g)->Board();
      return PhaseIs<Kartova_Observer_Win>(g) != nullptr || (level == 3 && b->model.Turn() == 5);
    };
    constexpr int kLongest = 5000000;
    std::string keptText;
    std::vector<Decision> unbroken;
    size_t keptAt = 0;
    {
      Game game;
      StartMatchAt(game, level);
      Kartova_Board* const board = CardGame(game)->Board();
      ASSERT_EQ(board->opponents, (std::vector<std::pair<int, int>>{{2, level}}));
      // Mid-turn: the rival's action phase is over and its purchases wait.
      ASSERT_TRUE(PlayUntil(game, [&] {
        return board->model.Turn() == 3 && board->model.Current() == 1 && board->model.Awaiting() == Ask::kBuy;
      }));
      CardGame(game)->KeepForLater();
      keptText = testsupport::ReadFile(KeptMatch::DefaultPath());
      keptAt = board->model.Decisions().size();
      ASSERT_TRUE(PlayUntil(game, [&] { return Played(game); }, kLongest));
      unbroken = board->model.Decisions();
      game.Shutdown();
    }
    ProcessReset::Run();
    testsupport::WriteFile(KeptMatch::DefaultPath(), keptText);
    Game game;
    ContinueFromTitle(game);
    ASSERT_NE(CardGame(game), nullptr);
    Kartova_Board* const board = CardGame(game)->Board();
    ASSERT_EQ(board->model.Decisions().size(), keptAt);
    EXPECT_EQ(board->model.Awaiting(), Ask::kBuy);
    // The log holds the turns before, told once each, and the rivals' lines said then.
    int turnLines = 0;
    for (const LogEntry& e : board->log.Entries()) turnLines += e.kind == LogKind::kTurn ? 1 : 0;
    EXPECT_EQ(turnLines, 6);
    ASSERT_TRUE(PlayUntil(game, [&] { return Played(game); }, kLongest));
    EXPECT_EQ(board->model.Decisions(), unbroken);
    game.Shutdown();
    ProcessReset::Run();
  }
}

}  // namespace

namespace {

// The game menu's タイトルへ戻る leaves a match for the title, which offers it again; Ctrl+Q
// leaves the game from the table and keeps it the same way.
TEST(KeptMatch, BackToTheTitleOrCtrlQKeepsTheMatch) {
  testsupport::EnterRealData();
  Game game;
  StartMatch(game);
  ASSERT_TRUE(PlayUntil(game, [&] { return PhaseIs<Kartova_Observer_Act>(game) != nullptr; }));
  PressKey(game, KEY_INPUT_ESCAPE);
  const int menuX = (GameMenu::kButtonX1 + GameMenu::kButtonX2) / 2;
  Click(game, menuX, GameMenu::ButtonY(static_cast<int>(GameMenu::Choice::kTitle)) + 10);
  game.Frames(25);
  auto* const title = dynamic_cast<Scene_Title*>(game.Loop().Current());
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(Exists(KeptMatch::DefaultPath()));
  testdriver::SetMouse(kContinueX, kContinueY);
  game.Frames(2);
  EXPECT_TRUE(title->PointedEntry().has_value());  // 「対戦のつづき」
  Click(game, kContinueX, kContinueY);
  ASSERT_NE(CardGame(game), nullptr);
  game.Frames(5);
  KeptMatch::Remove(KeptMatch::DefaultPath());
  testdriver::SetKey(KEY_INPUT_RCONTROL, true);
  testdriver::SetKey(KEY_INPUT_Q, true);
  EXPECT_FALSE(game.Frame());
  game.Shutdown();
  EXPECT_TRUE(Exists(KeptMatch::DefaultPath()));
}

}  // namespace
