#pragma once

#include <string>
#include <vector>

enum class CommandKind { Tag = 0, Label = 1, Text = 2 };

// What the parser had to close for a command because the line ended first. The game reads such
// a command all the same; the checker and the engine's reports name it.
enum class CommandFlaw { None = 0, UnclosedTag = 1, UnclosedQuote = 2 };

// One parsed element of a script: a tag with its name and attribute tokens, a label with its
// name first, or a run of text (exactly one token).
struct Command {
  CommandKind kind = CommandKind::Text;
  std::vector<std::string> tokens;
  // Where it starts in its file, for reports: the line (from 1, counted by LF as an editor
  // counts) and the character on it (from 1, a two-byte character counting one); 0 when unknown.
  int line = 0;
  int column = 0;
  CommandFlaw flaw = CommandFlaw::None;
};
