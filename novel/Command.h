#pragma once

#include <string>
#include <vector>

enum class CommandKind { Tag = 0, Label = 1, Text = 2 };

// One parsed element of a script: a tag with its name and attribute tokens, a label with its
// name first, or a run of text (exactly one token).
struct Command {
  CommandKind kind = CommandKind::Text;
  std::vector<std::string> tokens;
};
