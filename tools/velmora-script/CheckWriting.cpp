// Tags left open, and labels nothing leads to.
#include <set>
#include <utility>

#include "ScriptCheck.h"
#include "SjisText.h"
#include "album/AlbumPages.h"
#include "cards/Kartova_Observer_Reward.h"
#include "match/RivalLines.h"
#include "novel/TagTable.h"

void CheckBrackets(const ScriptFile& file, Findings& out) {
  for (const LocatedCommand& c : file.commands) {
    // Stays a lone "[" when the tag has no tokens, so the message can still be built.
    std::string name = "[";
    if (!c.command.tokens.empty()) name += SjisToUtf8(c.command.tokens[0]);
    if (c.command.flaw == CommandFlaw::UnclosedTag)
      out.push_back({file.shown, c.line, name + " is not closed with ] on its line: the rest of the line is read into the tag",
                     c.command.column});
    else if (c.command.flaw == CommandFlaw::UnclosedQuote)
      out.push_back({file.shown, c.line, name + "] has a quote that is not closed: the rest of the line is read as its value",
                     c.command.column});
  }
}

// Works in two passes over the whole folder: first it gathers every place that is led to, then it
// holds each label against that set. The passes can't be merged, because a jump in a later file
// may name a label in an earlier one.
void CheckUnusedLabels(const ScriptFolder& folder, Findings& out) {
  // (storage, label) of every place something leads to.
  std::set<std::pair<std::string, std::string>> named;
  // These starts come from the game's own code, so no tag in the scripts need mention them.
  for (const ReplayStart& start : AllReplayStarts()) named.insert({start.script, start.label});
  named.insert({Kartova_Observer_Reward::kScript, Kartova_Observer_Reward::kAfterWinLabel});
  // The table reads every label of the rivals' lines by name.
  if (const ScriptFile* lines = folder.FindStorage(RivalLines::kScript); lines != nullptr)
    for (const LocatedCommand& c : lines->commands)
      if (c.command.kind == CommandKind::Label && !c.command.tokens.empty()) named.insert({lines->storage, c.command.tokens[0]});
  for (const ScriptFile& file : folder.files)
    for (const LocatedCommand& c : file.commands) {
      if (c.command.kind != CommandKind::Tag || c.command.tokens.empty()) continue;
      const TagSpec* tag = FindTag(c.command.tokens[0]);
      if (tag == nullptr) continue;
      const TagArgs args(c.command.tokens, tag->attributes);
      const std::string_view name = c.command.tokens[0];
      // All three tags are read alike through storage and target. A mouse_right counts whatever
      // its val is, unlike in CheckTargets, so a label it names is not called unused.
      if (name != "jump" && name != "link" && name != "mouse_right") continue;
      const std::string storage(args.Word("storage"));
      // A tag without a storage leads into its own file: "jump" with target "a" in one script
      // marks that script's "a" as used, while a label "a" in another script stays unmarked.
      named.insert({storage.empty() ? file.storage : storage, std::string(args.Word("target"))});
    }
  for (const ScriptFile& file : folder.files)
    for (const LocatedCommand& c : file.commands) {
      if (c.command.kind != CommandKind::Label || c.command.tokens.empty()) continue;
      // FindLabel gives the first label of that name, so comparing its address with this command
      // tells a first label from a repeat. A repeat is reported even when its name is in the set.
      const std::string& label = c.command.tokens[0];
      // Only the first label of a name can be reached; a later one is dead whatever names it.
      if (file.FindLabel(label) == &c && named.count({file.storage, label}) != 0) continue;
      // The same comparison picks the message: a first label gets here only when nothing names it,
      // a repeat always does.
      out.push_back({file.shown, c.line,
                     file.FindLabel(label) == &c ? "label *" + SjisToUtf8(label) + " is never jumped or linked to"
                                                 : "label *" + SjisToUtf8(label) + " comes again: jumps reach the first one only",
                     c.command.column, Severity::Warning});
    }
}
