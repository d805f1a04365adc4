#pragma once

#include <vector>

#include "novel/Command.h"

// One loaded script file. Never changed once loaded and never freed while the program runs,
// so engines may keep positions into its commands.
struct Script {
  std::vector<Command> commands;
  bool loaded = false;

  // The first label named target, or the first command when none matches (an empty target
  // never matches). Returns an index into commands.
  size_t FindLabel(const std::string& target) const;
};
