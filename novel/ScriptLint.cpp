/*
 * Checks parsed commands without running them. FindScriptProblems walks the tags, looks each up in
 * the tag table, has its attributes checked against that entry, and follows the jumping ones to
 * their destination through the caller's lookup. Problems gather in one list, placed at the tag's
 * own line and column.
 */
#include "novel/ScriptLint.h"

#include "novel/TagArgs.h"
#include "novel/TagTable.h"

namespace {

std::string Shown(const Command& c) { return "[" + (c.tokens.empty() ? std::string() : c.tokens[0]) + "]"; }

void Add(std::vector<ScriptProblem>& out, const Command& c, std::string message) {
  out.push_back({c.line, c.column, std::move(message)});
}

// Reports at most one attribute fault a tag, the one args holds.
void CheckAttributes(const Command& c, const TagArgs& args, std::vector<ScriptProblem>& out) {
  const size_t at = args.FaultToken();
  switch (args.Fault()) {
    case AttributeFault::None:
      return;
    case AttributeFault::Unknown:
      Add(out, c, Shown(c) + " has no attribute " + c.tokens[at]);
      return;
    case AttributeFault::NoValue:
      Add(out, c, Shown(c) + " attribute " + c.tokens[at] + " has no value");
      return;
    case AttributeFault::BadNumber:
      // Here at is the value's token and the name stands just before it: tokens t, n, abc with at
      // 2 give "[t] n=abc is not a number".
      Add(out, c, Shown(c) + " " + c.tokens[at - 1] + "=" + c.tokens[at] + " is not a number");
      return;
  }
}

void CheckJump(const Script& self, const Command& c, const TagArgs& args, const ScriptLookup& lookup,
               std::vector<ScriptProblem>& out) {
  const std::string target(args.Word("target")), storage(args.Word("storage"));
  const Script* destination = storage.empty() ? &self : lookup.find(storage);
  if (destination == nullptr) {
    Add(out, c, Shown(c) + " storage=" + storage + ": no such script");
    return;
  }
  // An empty target passes once the script itself is found.
  if (!target.empty() && destination->FindLabel(target) == Script::kNoLabel)
    Add(out, c, Shown(c) + " target=" + target + ": no such label in " + (storage.empty() ? "this script" : storage));
}

}  // namespace

std::vector<ScriptProblem> FindScriptProblems(const Script& self, const ScriptLookup& lookup) {
  std::vector<ScriptProblem> out;
  for (const Command& c : self.commands) {
    if (c.kind != CommandKind::Tag) continue;
    // Written as it stands in the file: the "]" is what is missing.
    if (c.flaw == CommandFlaw::UnclosedTag) Add(out, c, "[" + (c.tokens.empty() ? std::string() : c.tokens[0]) + " has no closing ]");
    if (c.flaw == CommandFlaw::UnclosedQuote) Add(out, c, Shown(c) + " has a quote that is not closed");
    const TagSpec* tag = c.tokens.empty() ? nullptr : FindTag(c.tokens[0]);
    // An unknown tag has no attribute list to check against, so its checks end here; a flaw noted
    // above is still reported beside it.
    if (tag == nullptr) {
      Add(out, c, c.tokens.empty() ? "empty tag []" : "unknown tag " + Shown(c));
      continue;
    }
    const TagArgs args(c.tokens, tag->attributes);
    CheckAttributes(c, args, out);
    const std::string& name = c.tokens[0];
    // A link without a target is not looked up, even if it names a storage; mouse_right counts
    // only when val is jump.
    if (name == "jump" || (name == "link" && !args.Word("target").empty()) ||
        (name == "mouse_right" && args.Word("val") == "jump"))
      CheckJump(self, c, args, lookup, out);
  }
  return out;
}
