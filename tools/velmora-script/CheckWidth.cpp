// Text wider than its message window.
#include <map>

#include "ScriptCheck.h"
#include "SjisText.h"
#include "novel/SjisGlyphs.h"
#include "novel/TagArgs.h"
#include "novel/TagTable.h"
#include "novel/WindowStyle.h"

namespace {

// The styles the hosts give windows 0 and 1: the reward phase shows its second window small and
// centred; every other host uses the tall panel.
int StyleOf(const ScriptFile& file, const int window) {
  if (window == 0) return 0;
  return file.name == "reward.txt" ? 2 : 1;
}

struct WindowLine {
  int used = 0;
  bool reported = false;
};

}  // namespace

void CheckWidths(const ScriptFile& file, TextMeasure& measure, Findings& out) {
  // Followed straight down the file: jumps and conditions are not taken, which suits text, as a
  // page is written in order.
  std::map<int, WindowLine> lines;
  int current = 0;
  for (const LocatedCommand& c : file.commands) {
    const Command& command = c.command;
    if (command.kind == CommandKind::Tag && !command.tokens.empty()) {
      const std::string& name = command.tokens[0];
      if (name == "r" || name == "er") lines[current] = {};
      if (name == "message" || name == "current") {
        const TagSpec* tag = FindTag(name);
        const int id = TagArgs(command.tokens, tag->attributes).Number("layer");
        if (id == 0 || id == 1) current = id;  // the hosts make windows 0 and 1 only
      }
      continue;
    }
    if (command.kind != CommandKind::Text || command.tokens.empty()) continue;
    const WindowStyle& style = GetWindowStyle(StyleOf(file, current));
    const int room = style.width - 2 * style.marginX;
    WindowLine& line = lines[current];
    int fileLine = c.line;
    int column = command.column - 1;
    for (const std::string& glyph : SjisGlyphs(command.tokens[0])) {
      ++column;
      if (glyph == "\n") {
        line = {};
        ++fileLine;
        column = 0;
        continue;
      }
      line.used += measure.Width(glyph);
      if (line.used <= room || line.reported) continue;
      line.reported = true;
      out.push_back({file.shown, fileLine,
                     "text reaches " + std::to_string(line.used) + " pixels in window " + std::to_string(current) +
                         ", which has room for " + std::to_string(room) + ": the window breaks the line by itself here",
                     column, Severity::Warning});
    }
  }
}
