// The whole game without a mouse: from the title through a match against one rival at the
// lowest level to the album, once with the keyboard alone and once with a gamepad alone. The
// test steers by the focus ring as a player does by eye: it reads where the ring stands and
// presses the direction of what it wants next.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "album/Scene_Album.h"
#include "app/Scene_Title.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Buy.h"
#include "match/Kartova_Observer_Win.h"
#include "match/Scene_Kartova.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "support/RealData.h"
#include "support/StoryInput.h"
#include "support/TestEnvironment.h"
#include "system/FocusRing.h"
#include "system/SystemContext.h"

namespace {

using testsupport::Game;
using Direction = FocusRing::Direction;

// What one kind of controls does: a step of the focus, a confirm, and holding the hurry.
struct Controls {
  std::function<void(Direction, bool)> direction;
  std::function<void(bool)> confirm;
  std::function<void(bool)> hurry;
};

Controls Keyboard() {
  constexpr int kKeys[] = {KEY_INPUT_UP, KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_RIGHT};
  return {[=](const Direction d, const bool down) { testdriver::SetKey(kKeys[static_cast<int>(d)], down); },
          [](const bool down) { testdriver::SetKey(KEY_INPUT_SPACE, down); },
          [](const bool down) { testdriver::SetKey(KEY_INPUT_LCONTROL, down); }};
}

Controls Gamepad() {
  using testdriver::PadButton;
  constexpr PadButton kPad[] = {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right};
  return {[=](const Direction d, const bool down) { testdriver::SetPadButton(1, kPad[static_cast<int>(d)], down); },
          [](const bool down) { testdriver::SetPadButton(1, PadButton::A, down); },
          [](const bool down) { testdriver::SetPadAxis(1, testdriver::PadAxis::RightTrigger, down ? 32767 : 0); }};
}

const FocusRing& Focus() { return SystemContext::Instance().focus; }

bool Inside(const FocusRing::Target& t, const float x, const float y) {
  return x >= t.x && x < t.x + t.w && y >= t.y && y < t.y + t.h;
}

void Tap(Game& game, const std::function<void(bool)>& press) {
  press(true);
  game.Frame();
  press(false);
  game.Frame();
}

// Moves the ring onto the target holding (x, y): the larger way first, the other when a step
// that way leads nowhere.
bool Steer(Game& game, const Controls& c, const float x, const float y) {
  for (int i = 0; i < 80; ++i) {
    const FocusRing::Target* t = Focus().Focused();
    // The ring's target blinks out while a card slides: it comes back, the ring with it.
    if (t == nullptr && Focus().Steering()) {
      game.Frame();
      continue;
    }
    // A ring that landed there by itself is woken by the next step, which leaves it in place.
    if (t != nullptr && Focus().Acting() && Inside(*t, x, y)) return true;
    const float dx = t == nullptr ? 1 : x - (t->x + t->w / 2), dy = t == nullptr ? 0 : y - (t->y + t->h / 2);
    const Direction across = dx > 0 ? Direction::Right : Direction::Left;
    const Direction along = dy > 0 ? Direction::Down : Direction::Up;
    const bool wide = std::fabs(dx) >= std::fabs(dy);
    const float beforeX = t == nullptr ? -1 : t->x, beforeY = t == nullptr ? -1 : t->y;
    const bool woken = Focus().Acting();
    Tap(game, [&](const bool down) { c.direction(wide ? across : along, down); });
    const FocusRing::Target* after = Focus().Focused();
    if (woken && after != nullptr && after->x == beforeX && after->y == beforeY)
      Tap(game, [&](const bool down) { c.direction(wide ? along : across, down); });
  }
  return false;
}

// Steers to (x, y) and confirms there.
void Choose(Game& game, const Controls& c, const float x, const float y) {
  ASSERT_TRUE(Steer(game, c, x, y)) << "the ring never reached " << x << ", " << y;
  Tap(game, c.confirm);
}

template <typename T>
T* SceneIs(Game& game) {
  return dynamic_cast<T*>(game.Loop().Current());
}

template <typename Phase>
bool PhaseIs(Game& game) {
  Scene_Kartova* scene = SceneIs<Scene_Kartova>(game);
  return scene != nullptr && dynamic_cast<Phase*>(scene->Phase()) != nullptr;
}

void PlayTitleToAlbum(const Controls& c) {
  testsupport::EnterRealData();
  testdriver::SeedRand(11);
  Game game;
  ASSERT_TRUE(game.RunUntil([&] { return SceneIs<Scene_Title>(game) != nullptr; }, 200));
  game.Frames(3);
  Choose(game, c, 600, 370);  // "ゲーム"
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(game.RunUntil([&] { return SceneIs<Scene_Kartova>(game) != nullptr; }, 20));
  game.Frames(5);
  Choose(game, c, 82 + 70, 92 + 70);  // the first face
  Choose(game, c, 540 + 34, 159 + 17);  // its lowest level
  Choose(game, c, 100, 540);            // start
  game.Frames(2);
  Kartova_Board* const board = SceneIs<Scene_Kartova>(game)->Board();
  ASSERT_EQ(board->opponents.size(), 1u);
  EXPECT_EQ(board->opponents[0].second, 0);

  // Hurried throughout; in the first buy phase a card is bought from the supply by the keys,
  // afterwards every phase is ended on the phase banner, until the rival wins.
  c.hurry(true);
  bool bought = false;
  int frames = 0;
  while (!PhaseIs<Kartova_Observer_Win>(game) && frames < 60000) {
    const Kartova_Player* current = board->players.CurrentPlayer();
    // Asked once the phase banner takes the focus: the phase waits for the player.
    bool banner = false;
    for (const FocusRing::Target& t : Focus().Targets()) banner = banner || Inside(t, 40, 585);
    const bool asked = (PhaseIs<Kartova_Observer_Act>(game) || PhaseIs<Kartova_Observer_Buy>(game)) &&
                       current != nullptr && current->isHuman && banner;
    if (!asked) {
      ASSERT_TRUE(game.Frame());
      ++frames;
      continue;
    }
    const Kartova_Card* affordable = nullptr;
    for (const auto& card : board->supply.Entries())
      if (!card->dimmed && affordable == nullptr) affordable = card.get();
    if (!bought && PhaseIs<Kartova_Observer_Buy>(game) && affordable != nullptr) {
      const size_t before = current->playArea.Count();
      Choose(game, c, affordable->pos.x + affordable->size.x / 2, affordable->pos.y + affordable->size.y / 2);
      if (::testing::Test::HasFatalFailure()) return;
      game.Frames(30);
      bought = true;
      EXPECT_EQ(current->playArea.Count(), before + 1) << "no card bought by the keys";
      continue;
    }
    Choose(game, c, 40, 585);  // the phase banner
    if (::testing::Test::HasFatalFailure()) return;
    frames += 40;
  }
  ASSERT_TRUE(PhaseIs<Kartova_Observer_Win>(game)) << "no winner after " << frames << " frames";
  EXPECT_TRUE(bought);
  c.hurry(false);

  // Through the result with confirms; the reward script's third choice after a loss goes back
  // to the title. No confirm is given while choices are on show: it would take the focused one.
  int settled = 0;
  for (int frame = 0; frame < 3000 && SceneIs<Scene_Kartova>(game) != nullptr; ++frame) {
    game.Frame();
    const auto third = testsupport::FindGlyph("・", 2);
    if (third.has_value() && ++settled > 12) {
      Choose(game, c, static_cast<float>(third->first), static_cast<float>(third->second));
      settled = 0;
    } else if (!testsupport::FindGlyph("・", 0).has_value() && frame % 4 == 0) {
      Tap(game, c.confirm);
    }
  }
  ASSERT_TRUE(game.RunUntil([&] { return SceneIs<Scene_Title>(game) != nullptr; }, 200));
  game.Frames(3);
  Choose(game, c, 600, 490);  // "シーン鑑賞"
  ASSERT_TRUE(game.RunUntil([&] { return SceneIs<Scene_Album>(game) != nullptr; }, 50));
  game.Frames(3);
  // The album's page buttons are reached too: the next page, then back.
  Scene_Album* const album = SceneIs<Scene_Album>(game);
  const int first = album->book.Current()->Page();
  Choose(game, c, 695, 495);
  EXPECT_EQ(album->book.Current()->Page(), first + 1);
}

TEST(PlayWithoutMouse, KeyboardAloneFromTheTitleThroughAMatchToTheAlbum) { PlayTitleToAlbum(Keyboard()); }

TEST(PlayWithoutMouse, GamepadAloneFromTheTitleThroughAMatchToTheAlbum) { PlayTitleToAlbum(Gamepad()); }

}  // namespace
