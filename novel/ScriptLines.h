// A script file cut into the lines the store parses, without the kit: for tools and tests that
// must see a file exactly as the game loads it.
#pragma once

#include <string>
#include <vector>

#include "novel/Command.h"

// The store reads each line into a buffer of this size, so a line arrives in pieces of at most
// one byte less.
constexpr int kScriptLineBuffer = 512;

// One line as the kit's line reader hands it over, with the file line (counted by LF, from 1,
// as an editor shows it) on which it starts.
struct ScriptLine {
  std::string bytes;
  int number = 1;
};

// Cuts file bytes the way the kit reads them: a line ends only at CR LF, which is removed; a
// bare LF stays in the line; a longer line comes back in pieces of at most 511 bytes.
std::vector<ScriptLine> SplitScriptLines(const std::string& file);

// The commands of a whole file, as the store would load them.
std::vector<Command> ParseScriptFile(const std::string& file);
