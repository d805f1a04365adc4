// The game's command line: how this run opens its window and where it reads its data. Every
// option is defined in ParseCommandLine, so a new one is one more entry there, and the short
// usage shown after a mistake is made from the same definitions.
#pragma once

#include <iosfwd>
#include <string>

#include "app/DevOptions.h"

// How the window opens on this run; AsLeft follows the settings.
enum class WindowChoice { AsLeft, Windowed, Fullscreen };

struct CommandLine {
  WindowChoice window = WindowChoice::AsLeft;
  std::string dataFolder;  // --data: the game's data named outright; empty to look for it
  DevOptions dev;          // --warp and --dev, for script writers
};

// Reads argv into options. -1 when the game is to start; otherwise the program's exit status,
// its text already printed: 0 after --help or --version (on out), 2 after an option it does not
// know or a bad value (the mistake and a short usage on err).
int ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out, std::ostream& err);
