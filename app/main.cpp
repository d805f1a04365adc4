// The game's entry: the command line, then the game.
#include <iostream>

#include "app/CommandLine.h"
#include "app/DevOptions.h"
#include "app/FrameLoop.h"

int main(const int argc, char** argv) {
  CommandLine options;
  const int parsed = ParseCommandLine(argc, argv, options, std::cout, std::cerr);
  if (parsed >= 0) return parsed;
  return RunGame(options, ApplyDevOptions(options.dev));
}
