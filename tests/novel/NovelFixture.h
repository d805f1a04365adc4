// Runs novel engines inside the real game loop on the headless kit: start-up loads fixture
// scripts into the store, then a host scene runs an engine the test can reach into. The kit,
// the system context and the novel cache are process-wide, so a test starts one game and runs
// every case of a table in it, each on a fresh engine.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "novel/NovelEngine.h"
#include "platform/TestDriver.h"
#include "support/TestEnvironment.h"

namespace noveltest {

// A scene like the story scene, with its engine in reach: Update then Draw once per frame,
// while running.
class EngineHost : public SceneBase {
 public:
  int Update() override;
  SceneId NextScene() const override { return SceneId::Quit; }
  void Finish() override {}
  // The history page, pushed over the host as a story scene pushes it.
  std::unique_ptr<PushedFrame> TakeFrameToPush() override { return engine->TakeHistoryFrame(); }

  std::unique_ptr<NovelEngine> engine = std::make_unique<NovelEngine>();
  bool running = false;
};

// Copies data/<relative> from the generated game data into the working directory's data/.
void CopyData(const std::string& relative);

// Joins lines with CR LF, as the game's script files end them.
std::string CrLf(const std::vector<std::string>& lines);

class NovelTest : public ::testing::Test {
 protected:
  // Writes each script to data/script/<name> in a fresh data folder (with the real window frames
  // and "select" effect), starts the game and runs start-up until the host scene is current.
  void StartGame(const std::map<std::string, std::string>& scripts);
  // A fresh engine with windows set up, positioned on the first command of data/script/<name>
  // and running from the next frame. Keys and buttons are let go.
  void Begin(const std::string& name);
  // StartGame with the one script "t.txt", then Begin it.
  void Start(const std::string& script);
  // StartGame with the scripts "case0.txt", "case1.txt", ... for a table's cases.
  void StartCases(const std::vector<std::string>& scripts);
  // Begin case i of StartCases.
  void BeginCase(size_t i) { Begin("case" + std::to_string(i) + ".txt"); }

  NovelEngine& Engine() { return *host->engine; }
  testsupport::Game& Game() { return *game; }
  // One frame with the clock advanced 16 ms.
  void Frame() { game->Frame(); }
  void Frames(int n) { game->Frames(n); }
  // Moves the pointer; the next frame sees it there.
  static void Point(int x, int y) { testdriver::SetMouse(x, y); }
  // Presses the button on one frame and releases it on the next: the release is seen on the
  // second frame.
  void Click(int x, int y, int button = 1) { testsupport::Click(*game, x, y, button); }
  // Flag value, -1 when unset (as scripts read it).
  int Flag(const std::string& name);
  // The text drawn in the last frame, glyph by glyph, in draw order.
  static std::vector<testdriver::DrawRecord> TextDraws();
  // The boxes drawn in the last frame.
  static std::vector<testdriver::DrawRecord> BoxDraws();
  // How many times data/sound/<key>.ogg started since ClearSounds.
  static int EffectPlays(const std::string& key);

  std::unique_ptr<testsupport::Game> game;
  EngineHost* host = nullptr;
};

}  // namespace noveltest
