// Start-up loading: the first scene waits for the kit's asynchronous opens and the loaders.
#include <gtest/gtest.h>

#include <string>

#include "app/SceneFactory.h"
#include "app/Scene_Ini.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"
#include "system/SystemContext.h"

using testsupport::Game;

namespace {

int gIniEnded = 0;  // frames the start-up scene ran
std::unique_ptr<SceneBase> CountIni(const SceneId id) {
  if (id != SceneId::Ini) {
    if (gIniEnded == 0) gIniEnded = -1;  // marker: the next scene was asked for
    return CreateScene(id);
  }
  return CreateScene(SceneId::Ini);
}

TEST(SceneIni, WaitsWhileTheKitStillOpensFiles) {
  testsupport::EnterTempDataDir();
  testsupport::WriteFile("data/data/cd.csv", "0,0,0,0,1,0,0,0,0\r\n");
  testsupport::WriteFile("data/script/a.txt", "text\r\n");
  testdriver::Enable();
  testdriver::SetAsyncDelayFrames(6);
  Game game(CountIni);
  int frames = 0;
  while (gIniEnded == 0 && frames < 50) {
    game.Frame();
    ++frames;
  }
  // The opens finish after six presents; the scene cannot end before the frame that sees it.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 8);
  const CardRecord* card = SystemContext::Instance().cards.Find(0);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->resource, 1);
  ASSERT_NE(SystemContext::Instance().scripts.Find("data/script/a.txt"), nullptr);
  EXPECT_TRUE(SystemContext::Instance().scripts.Find("data/script/a.txt")->loaded);
}

TEST(SceneIni, FinishesOnItsSecondFrameWithNothingToLoad) {
  testsupport::EnterTempDataDir();
  Game game(CountIni);
  game.Frame();
  EXPECT_EQ(gIniEnded, 0);
  game.Frame();
  EXPECT_EQ(gIniEnded, -1);
}

}  // namespace
