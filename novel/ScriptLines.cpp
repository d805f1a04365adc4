#include "novel/ScriptLines.h"

#include <algorithm>

#include "novel/ScriptParser.h"

std::vector<ScriptLine> SplitScriptLines(const std::string& file) {
  std::vector<ScriptLine> lines;
  const auto atLineEnd = [&](const size_t p) { return p + 1 < file.size() && file[p] == '\r' && file[p + 1] == '\n'; };
  constexpr size_t kLongest = kScriptLineBuffer - 1;
  size_t pos = 0;
  int number = 1;
  while (pos < file.size()) {
    const size_t start = pos;
    while (pos < file.size() && !atLineEnd(pos) && pos - start < kLongest) ++pos;
    lines.push_back({file.substr(start, pos - start), number});
    number += static_cast<int>(std::count(file.begin() + static_cast<std::ptrdiff_t>(start),
                                          file.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    // The line end goes with the line even when the line filled the buffer exactly, so it never
    // comes back as an empty line of its own.
    if (atLineEnd(pos)) {
      pos += 2;
      ++number;
    }
  }
  return lines;
}

std::vector<Command> ParseScriptFile(const std::string& file) {
  std::vector<Command> commands;
  for (const ScriptLine& line : SplitScriptLines(file)) ParseScriptLine(line.bytes, commands, line.number);
  return commands;
}
