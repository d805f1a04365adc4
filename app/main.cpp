#include <CLI/CLI.hpp>

#include "app/DevOptions.h"
#include "app/FrameLoop.h"

int main(const int argc, char** argv) {
  CLI::App app("Velmora: a deck-building card game framed by a visual-novel player.", "velmora");
  DevOptions dev;
  AddDevOptions(app, dev);
  CLI11_PARSE(app, argc, argv);
  return RunGame(ApplyDevOptions(dev));
}
