// Conditional blocks and the end of the story.
#include <set>

#include "ScriptCheck.h"
#include "SjisText.h"

namespace {

bool IsTag(const LocatedCommand& c, const char* name) {
  return c.command.kind == CommandKind::Tag && !c.command.tokens.empty() && c.command.tokens[0] == name;
}

// The first "endif" at or after from, or the size when there is none.
size_t NextEndif(const ScriptFile& file, size_t from) {
  while (from < file.commands.size() && !IsTag(file.commands[from], "endif")) ++from;
  return from;
}

// Whether running from entry can pass the last command. A path ends at "end" and "s" (which
// hold) and at "jump" (its destination is an entry of its own: the first command of a file or a
// label); "if" goes both ways. Choices lead to labels, which are entries too.
bool CanRunOff(const ScriptFile& file, const size_t entry) {
  const size_t count = file.commands.size();
  std::set<size_t> seen;
  std::vector<size_t> todo{entry};
  while (!todo.empty()) {
    size_t pc = todo.back();
    todo.pop_back();
    for (; pc < count; ++pc) {
      if (!seen.insert(pc).second) break;
      const LocatedCommand& c = file.commands[pc];
      if (IsTag(c, "end") || IsTag(c, "s") || IsTag(c, "jump")) break;
      if (IsTag(c, "if")) {
        // Without an "endif" the skip reaches the end of the commands; that is reported apart.
        const size_t endif = NextEndif(file, pc);
        if (endif < count) todo.push_back(endif + 1);
      }
    }
    if (pc >= count) return true;
  }
  return false;
}

}  // namespace

void CheckFlow(const ScriptFile& file, Findings& out) {
  const size_t count = file.commands.size();
  for (size_t i = 0; i < count; ++i)
    if (IsTag(file.commands[i], "if") && NextEndif(file, i) == count)
      out.push_back({file.shown, file.commands[i].line, "[if] has no [endif] after it: when false it skips to the end",
                    file.commands[i].command.column, Severity::Warning});
  if (count == 0) {
    out.push_back({file.shown, 1, "the script has no commands, so it never reaches [end]", 1, Severity::Warning});
    return;
  }
  // The story starts at the first command, or at any label a jump, a choice or a host names.
  std::string from;
  if (CanRunOff(file, 0)) {
    from = "from the start";
  } else {
    for (size_t i = 0; i < count && from.empty(); ++i) {
      const LocatedCommand& c = file.commands[i];
      if (c.command.kind == CommandKind::Label && !c.command.tokens.empty() && CanRunOff(file, i))
        from = "from *" + SjisToUtf8(c.command.tokens[0]);
    }
  }
  if (!from.empty())
    out.push_back({file.shown, file.commands.back().line,
                   "the script can run past its last command without [end] (" + from + "); its host would wait for ever",
                   file.commands.back().command.column, Severity::Warning});
}
