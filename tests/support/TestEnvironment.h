// Shared helpers for tests that run the real game headless.
#pragma once

#include <functional>
#include <string>

#include "app/FrameLoop.h"

namespace testsupport {

// The running test's own temporary folder: the working directory when the test starts, with the
// player's folders (XDG_DATA_HOME, XDG_CONFIG_HOME) and TMPDIR inside it; removed with all it
// holds when the test ends. Made by the test main.
const std::string& TestFolder();
// A fresh, empty folder inside the test's folder; its name starts with prefix.
std::string NewFolder(const std::string& prefix);

// A fresh folder inside the test's folder, made the working directory, with an empty data/ tree
// (graphic, sound/BGM, data, script) so the game reads fixtures from it, and the player's
// folders inside it. Returns its path.
std::string EnterTempDataDir();

// Writes bytes to a file below the working directory, making folders as needed.
void WriteFile(const std::string& path, const std::string& bytes);

// Reads a whole file; empty when missing.
std::string ReadFile(const std::string& path);

// A frame loop on the headless kit: Enable, Startup, then frames driven one at a time with the
// test clock advancing 16 ms before each.
class Game {
 public:
  explicit Game(SceneFactory factory = CreateScene);
  ~Game();
  // Runs one pass with the clock advanced first; false when the loop ended.
  bool Frame(int advanceMs = 16);
  // Runs passes until one returns false or n have run; the number run.
  int Frames(int n, int advanceMs = 16);
  // Runs frames until pred holds (checked after each frame) or limit frames passed; true if it held.
  bool RunUntil(const std::function<bool()>& pred, int limit = 1000);
  // Shuts down (saving); idempotent.
  int Shutdown();
  FrameLoop& Loop() { return loop; }
  bool Ended() const { return ended; }

 private:
  FrameLoop loop;
  bool ended = false;
  bool shutDown = false;
};

// Kit key codes.
constexpr int kEscape = 1, kBackSpace = 14, kEnter = 28, kLeftCtrl = 29, kRightCtrl = 157;

// A left click at (x, y): the press on one frame, the release on the next (the release edge is
// seen on the second frame).
void Click(Game& game, int x, int y, int button = 1);

}  // namespace testsupport
