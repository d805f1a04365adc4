#pragma once

#include <vector>

#include "novel/Command.h"

// One loaded script file. Never changed once loaded and never freed while the program runs,
// so engines may keep positions into its commands.
struct Script {
  std::vector<Command> commands;
  bool loaded = false;

  static constexpr size_t kNoLabel = static_cast<size_t>(-1);
  // The index into commands of the first label named target, or kNoLabel when none matches
  // (an empty target never matches).
  size_t FindLabel(const std::string& target) const;
};
