// An idle frame of the real game allocates nothing, rendering included: each screen is reached as
// a player reaches it, left to settle with the cursor resting on something that reacts to it,
// and then watched for 100 frames of the test clock while every operator new is counted. Run with
// VELMORA_ALLOC_TRACE=1 to see where a counted allocation came from.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <ostream>
#include <string>

#include "album/Scene_Album.h"
#include "alloc/AllocationCounter.h"
#include "app/Scene_Title.h"
#include "cards/Kartova_CardCutin.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Set.h"
#include "match/Scene_Kartova.h"
#include "novel/Scene_Novel.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "rules/MatchFile.h"
#include "support/RealData.h"
#include "support/StoryInput.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::Click;
using testsupport::Game;

constexpr int kIdleFrames = 100;
constexpr int kSettleFrames = 120;  // long enough for the card pop-up's dwell and every slide

Scene_Kartova* CardGame(Game& game) { return dynamic_cast<Scene_Kartova*>(game.Loop().Current()); }

template <typename Phase>
Phase* PhaseIs(Game& game) {
  Scene_Kartova* const scene = CardGame(game);
  return scene == nullptr ? nullptr : dynamic_cast<Phase*>(scene->Phase());
}

Kartova_Player& Human(Game& game) { return *CardGame(game)->Board()->players.players.front(); }

template <typename Phase>
bool HumanIn(Game& game) {
  return PhaseIs<Phase>(game) != nullptr && CardGame(game)->Board()->players.CurrentPlayer()->isHuman;
}

void Rest(const Vec2 at) { testdriver::SetMouse(static_cast<int>(at.x), static_cast<int>(at.y)); }

Vec2 Centre(const Kartova_Graph& g) { return {g.pos.x + g.size.x / 2, g.pos.y + g.size.y / 2}; }

constexpr int kObstructOne = 13;

// Where the human's obstruction lies in its hand.
Vec2 ObstructionInHand(Game& game) {
  for (const auto& card : Human(game).hand.Entries())
    if (card->record.id == kObstructOne) return Centre(*card);
  ADD_FAILURE() << "no obstruction in the hand";
  return {};
}

bool OnTitle(Game& game) { return dynamic_cast<Scene_Title*>(game.Loop().Current()) != nullptr; }
bool InStory(Game& game) { return dynamic_cast<Scene_Novel*>(game.Loop().Current()) != nullptr; }

// A key pressed for one frame.
void Press(Game& game, const int key) {
  testdriver::SetKey(key, true);
  game.Frame();
  testdriver::SetKey(key, false);
}

// Whether the last frame drew the picture loaded from path, or a box from (0, 0) over the
// whole screen.
bool DrewPicture(const std::string& path) {
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Graph && testdriver::GraphPath(d.handle) == path) return true;
  return false;
}
bool DrewScreenBox() {
  for (const auto& d : testdriver::Draws())
    if (d.kind == testdriver::DrawRecord::Kind::Box && d.x == 0 && d.y == 0 && d.x2 == 800 && d.y2 == 600) return true;
  return false;
}

// Frames run and each rendered into the back buffer, as a window that must be drawn again
// (uncovered, resized) renders it: the headless kit otherwise renders only when read. The
// frames run.
int RenderedFrames(Game& game, const int n) {
  int run = 0;
  for (; run < n && game.Frame(); ++run) testdriver::ReadPixel(0, 0);
  return run;
}

// ---- the ways to each screen ----------------------------------------------------------------

void ToTitle(Game& game) {
  testdriver::SetMouse(10, 10);
  ASSERT_TRUE(game.RunUntil([&] { return OnTitle(game); }, 300));
  game.Frames(10);
  testdriver::SetMouse(600, 310);  // over an entry
}

void ToSettings(Game& game) {
  ToTitle(game);
  Press(game, KEY_INPUT_F1);
  testdriver::SetMouse(400, 300);
}

void ToAlbum(Game& game) {
  ToTitle(game);
  Click(game, 600, 490);
  testdriver::SetMouse(100, 200);  // over a picture's place
}

void ToStoryPage(Game& game) {
  ToTitle(game);
  Click(game, 600, 310);  // the prologue
  testdriver::SetMouse(400, 300);
}

// The story's first choice on screen, the cursor resting on one of its lines ("・" opens each).
void ToStoryChoice(Game& game) {
  ToStoryPage(game);
  for (int page = 0; page < 200 && !testsupport::FindGlyph("・").has_value(); ++page) {
    Click(game, 400, 300);
    game.Frames(20);
  }
  game.Frames(60);  // the choices are written one line a frame
  const auto choice = testsupport::FindGlyph("・");
  ASSERT_TRUE(choice.has_value()) << "no choice in the story";
  testdriver::SetMouse(choice->first + 40, choice->second);
}

// The story's message history, opened over its first page.
void ToStoryHistory(Game& game) {
  ToStoryPage(game);
  game.Frames(kSettleFrames);
  Press(game, KEY_INPUT_PGUP);
}

void ToSelection(Game& game) {
  ToTitle(game);
  Click(game, 600, 370);  // the card game
  game.Frames(5);
  testdriver::SetMouse(82 + 70, 92 + 70);  // over a face
}

// Two rivals chosen, then the rivals' turns hurried until the human may buy in its first turn.
void ToHumanBuying(Game& game) {
  ToSelection(game);
  Click(game, 82 + 70, 92 + 70);
  Click(game, 82 + 70, 260 + 70);
  Click(game, 100, 540);  // the finishing button
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  ASSERT_TRUE(game.RunUntil([&] { return HumanIn<Kartova_Observer_Buy>(game); }, 20000));
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  // On the human's own deck, whose cards are listed by kind beside it.
  Rest(Centre(*Human(game).deck.Back()));
}

// The human's second hand is stacked to hold an obstruction and another action card, so the
// action phase waits for the human.
// The human's next hand is dealt from these five cards, on the table and in the rules alike.
void RigNextHand(Game& game) {
  Kartova_Player& human = Human(game);
  ASSERT_EQ(human.deck.Count(), 5);
  constexpr int kNextHand[] = {kObstructOne, 6, 0, 0, 3};
  human.deck.Clear();
  for (const int id : kNextHand) {
    auto card = std::make_unique<Kartova_Card>(id);
    card->ShowBack();
    human.deck.PushBack(std::move(card));
  }
  human.deck.LayoutZone(kZoneDeck);
  Kartova_Board& board = *CardGame(game)->Board();
  std::string text = MatchFile::Write(board.model);
  // The human's deck is the first deck line; the rules draw from its end.
  const size_t from = text.find("\ndeck") + 1;
  const size_t to = text.find('\n', from);
  text.replace(from, to - from, "deck 3 0 0 6 " + std::to_string(kObstructOne));
  MatchModel rigged;
  ASSERT_EQ(MatchFile::Read(text, board.cardSet, rigged), "");
  board.ResetModel(rigged);
}

void ToHumanActing(Game& game) {
  ToHumanBuying(game);
  RigNextHand(game);
  Click(game, 50, 585);  // pass: no purchase
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  ASSERT_TRUE(game.RunUntil([&] { return HumanIn<Kartova_Observer_Act>(game); }, 20000));
  testdriver::SetKey(testsupport::kLeftCtrl, false);
  game.Frames(kSettleFrames);
  Rest(ObstructionInHand(game));
}

// The obstruction played: its cut-in stands over the table while the human chooses a victim.
void ToChoosingVictim(Game& game) {
  ToHumanActing(game);
  const Vec2 card = ObstructionInHand(game);
  Click(game, static_cast<int>(card.x), static_cast<int>(card.y));
  game.Frames(kSettleFrames);
  const Kartova_Player& rival = *CardGame(game)->Board()->players.players[1];
  Rest({rival.position.x + 150, rival.position.y + 75});
}

// The match log opened over the human's buy phase.
void ToMatchLog(Game& game) {
  ToHumanBuying(game);
  constexpr int kKeyL = 38;
  Press(game, kKeyL);
}

// ---- what each screen must still show after the idle frames ----------------------------------

bool ShowsCutin(Game& game) {
  if (!HumanIn<Kartova_Observer_Act>(game)) return false;
  for (const Kartova_ObjBase* o : CardGame(game)->Board()->overlays)
    if (dynamic_cast<const Kartova_CardCutin*>(o) != nullptr) return true;
  return false;
}

struct Screen {
  const char* name;
  void (*reach)(Game&);
  bool (*stillThere)(Game&);
};

const Screen kScreens[] = {
    {"Title", ToTitle, OnTitle},
    {"Settings", ToSettings, [](Game&) { return DrewPicture("data/graphic/config/settings.png"); }},
    {"Album", ToAlbum, [](Game& g) { return dynamic_cast<Scene_Album*>(g.Loop().Current()) != nullptr; }},
    {"StoryPage", ToStoryPage, InStory},
    {"StoryChoice", ToStoryChoice, [](Game& g) { return InStory(g) && testsupport::FindGlyph("・").has_value(); }},
    {"StoryHistory", ToStoryHistory, [](Game& g) { return InStory(g) && DrewScreenBox(); }},
    {"Selection", ToSelection, [](Game& g) { return PhaseIs<Kartova_Observer_Set>(g) != nullptr; }},
    {"HumanBuying", ToHumanBuying,
     [](Game& g) { return HumanIn<Kartova_Observer_Buy>(g) && CardGame(g)->Piles().Owner() == &Human(g); }},
    {"HumanActing", ToHumanActing, HumanIn<Kartova_Observer_Act>},
    {"HumanChoosingVictim", ToChoosingVictim, ShowsCutin},
    {"MatchLogOpen", ToMatchLog, [](Game& g) { return CardGame(g) != nullptr && CardGame(g)->LogView().IsOpen(); }},
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// The counter itself: every form of new is seen, and nothing once it stopped.
TEST(AllocationCounter, CountsEveryFormOfNewUntilStopped) {
  // The pointers escape, so the compiler cannot leave a new and its delete out.
  const auto escape = [](void* p) { asm volatile("" : : "r"(p) : "memory"); };
  struct alignas(64) Wide {
    char bytes[64];
  };
  alloccount::Start();
  int* const one = new int(1);
  int* const three = new int[3];
  int* const quiet = new (std::nothrow) int(2);
  Wide* const wide = new Wide;
  for (void* const p : {static_cast<void*>(one), static_cast<void*>(three), static_cast<void*>(quiet),
                        static_cast<void*>(wide)})
    escape(p);
  const std::string longText(100, 'x');
  escape(const_cast<char*>(longText.data()));
  EXPECT_EQ(alloccount::Stop(), 5);
  delete one;
  delete[] three;
  delete quiet;
  delete wide;
  int* const after = new int(3);
  escape(after);
  delete after;
  EXPECT_EQ(alloccount::Stop(), 5);
}

class IdleFrames : public ::testing::TestWithParam<Screen> {};

TEST_P(IdleFrames, AllocateNothing) {
  const Screen& screen = GetParam();
  testsupport::EnterRealData();
  testdriver::SeedRand(7);
  Game game;
  screen.reach(game);
  if (HasFatalFailure()) return;
  RenderedFrames(game, kSettleFrames);
  ASSERT_TRUE(screen.stillThere(game)) << "the screen was not reached";

  alloccount::Start();
  const int run = RenderedFrames(game, kIdleFrames);
  const long allocations = alloccount::Stop();

  EXPECT_EQ(run, kIdleFrames);
  EXPECT_TRUE(screen.stillThere(game)) << "the screen changed while idle";
  EXPECT_EQ(allocations, 0) << "allocations in " << kIdleFrames << " idle frames";
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleFrames, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& param) { return std::string(param.param.name); });

}  // namespace
