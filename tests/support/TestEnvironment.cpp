/*
 * Gives tests their folders and files and drives the real frame loop one pass at a time. Frame is
 * the single place where the clock advances and a pass runs; Frames, RunUntil and Click go through
 * it, so they share its stop once the loop has ended.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Kit.h"
#include "platform/TestDriver.h"

namespace testsupport {

std::string NewFolder(const std::string& prefix) {
  std::string pattern = TestFolder() + "/" + prefix + "-XXXXXX";
  // mkdtemp puts the final name into pattern itself, which is why pattern is what gets returned.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a folder in " << TestFolder();
  return pattern;
}

std::string EnterTempDataDir() {
  const std::string dir = NewFolder("data");
  std::filesystem::current_path(dir);
  for (const char* sub : {"data/graphic", "data/sound/BGM", "data/data", "data/script"})
    std::filesystem::create_directories(sub);
  // The player's folders stay inside the test's folder, never the real home.
  setenv("XDG_DATA_HOME", (dir + "/xdg-data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir + "/xdg-config").c_str(), 1);
  return dir;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Game::Game(const SceneFactory factory) : loop(factory) {
  // The test driver has to be on before Startup, which would otherwise start the kit without it.
  if (!testdriver::Enabled()) testdriver::Enable();
  if (loop.Startup() != 0) ADD_FAILURE() << "the kit did not start";
}

Game::~Game() { Shutdown(); }

bool Game::Frame(const int advanceMs) {
  if (ended) return false;
  testdriver::AdvanceClock(advanceMs);
  if (!loop.Pass()) ended = true;
  return !ended;
}

// The pass that ends the loop is not counted: if the third one does, the result is 2.
int Game::Frames(const int n, const int advanceMs) {
  int run = 0;
  while (run < n && Frame(advanceMs)) ++run;
  return run;
}

// pred is not asked before the first frame, but it is asked once more when a frame ends the loop.
bool Game::RunUntil(const std::function<bool()>& pred, const int limit) {
  for (int i = 0; i < limit; ++i) {
    if (!Frame()) return pred();
    if (pred()) return true;
  }
  return false;
}

int Game::Shutdown() {
  // The destructor comes here too, so a test may shut down early to get the loop's result; later
  // calls give 0.
  if (shutDown) return 0;
  shutDown = true;
  return loop.Shutdown();
}

void Click(Game& game, const int x, const int y, const int button) {
  testdriver::SetMouse(x, y);
  testdriver::SetMouseButtons(button);
  game.Frame();
  testdriver::SetMouseButtons(0);
  game.Frame();
}

}  // namespace testsupport
