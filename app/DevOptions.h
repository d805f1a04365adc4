// The command line's options for the people who write the story scripts: start the story engine
// at any label (--warp) and read changed scripts again while the game runs (--dev). Kept apart
// from the player's options so each side stays small.
#pragma once

#include <string>

#include "app/SceneFactory.h"

namespace CLI {
class App;
}

struct DevOptions {
  std::string warp;  // "FILE" or "FILE*LABEL"; empty when not asked for
  bool dev = false;
};

// Where a --warp value leads: the store's path of the script ("data/script/" and the file's
// name, whatever folder was written before it) and the label (empty for the first command).
struct WarpTarget {
  std::string path;
  std::string label;
};
WarpTarget ParseWarp(const std::string& value);

// Adds --warp and --dev to app, filling options when it parses.
void AddDevOptions(CLI::App& app, DevOptions& options);
// Switches the writers' keys and watch on as options ask, and gives the scene factory the game
// starts with: with --warp, the first time the title is due the story plays from the label
// instead; every later scene as always.
SceneFactory ApplyDevOptions(const DevOptions& options);
