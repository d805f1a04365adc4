// The card game scene's phase machine and what the board draws in each state.
#include <gtest/gtest.h>

#include "match/Kartova_Observer_Set.h"
#include "match/Scene_Kartova.h"
#include "platform/TestDriver.h"
#include "support/TableFixture.h"
#include "system/SystemContext.h"

namespace {

using testsupport::TableFixture;

int Picture(const char* key, const int index) { return SystemContext::Instance().graphics.Get(key, index); }

bool Drawn(const int handle) {
  for (const auto& d : testdriver::Draws())
    if (d.handle == handle) return true;
  return false;
}

TEST(SceneKartova, TheSelectionScreenHidesTheTableAndTheMatchShowsIt) {
  TableFixture t;
  Scene_Kartova scene;
  for (int frame = 1; frame <= 3; ++frame) {
    t.Frame();
    EXPECT_EQ(scene.Update(), 0);
    EXPECT_EQ(dynamic_cast<Kartova_Observer_Set*>(scene.Phase()) != nullptr, frame == 3) << frame;
  }
  EXPECT_EQ(scene.Board()->phaseBanner.pos, (Vec2{0, 570}));
  EXPECT_EQ(testdriver::SoundPath(scene.Board()->sound.CurrentMusic()), "data/sound/BGM/bgm_0.ogg");
  t.Frame();
  scene.Update();  // the selection screen's first frame: only the overlays are drawn
  EXPECT_FALSE(scene.Board()->boardVisible);
  EXPECT_TRUE(Drawn(Picture("cg_b", 1)));
  EXPECT_FALSE(Drawn(Picture("cg_b", 0)));
  // Finish with nobody chosen: a match of the human alone.
  testdriver::SetKey(testsupport::kLeftCtrl, true);
  testdriver::SetMouse(100, 540);
  testdriver::SetKey(testsupport::kEnter, true);
  t.Frame();
  scene.Update();
  testdriver::SetKey(testsupport::kEnter, false);
  for (int i = 0; i < 5; ++i) {
    t.Frame();
    scene.Update();
  }
  EXPECT_TRUE(scene.Board()->opponents.empty());
  EXPECT_TRUE(scene.Board()->matchStarted);
  EXPECT_TRUE(scene.Board()->boardVisible);
  EXPECT_EQ(scene.Board()->players.Count(), 1);
  EXPECT_TRUE(Drawn(Picture("cg_b", 0)));
}

}  // namespace
