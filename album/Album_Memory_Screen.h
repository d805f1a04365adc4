#pragma once

#include <string>

#include "album/Album_Screen.h"
#include "novel/NovelEngine.h"

// A scene-replay page: confirming a thumbnail replays a passage of a story script in the
// page's own engine, which keeps its pictures, windows, flags and music from one replay to the
// next.
class Album_Memory_Screen : public Album_Screen {
 public:
  Album_Memory_Screen(int page, std::string scriptPath);
  int Update() override;
  void Draw() override;
  std::unique_ptr<PushedFrame> TakeFrameToPush() override { return engine.TakeHistoryFrame(); }

  NovelEngine engine;
  bool replaying = false;
  bool chosen = false;  // waiting for the script to be found
  std::string scriptPath;
  std::string label;
};
