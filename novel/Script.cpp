/*
 * Searches the commands in order; a label without a name is skipped, never matched.
 */
#include "novel/Script.h"

size_t Script::FindLabel(const std::string& target) const {
  for (size_t i = 0; i < commands.size(); ++i) {
    const Command& c = commands[i];
    if (c.kind == CommandKind::Label && !c.tokens.empty() && c.tokens[0] == target) return i;
  }
  return kNoLabel;
}
