// Tags and attributes, and what their values name.
#include <algorithm>

#include "ScriptCheck.h"
#include "SjisText.h"
#include "novel/TagTable.h"

namespace {

// Built by appending: "[" + name, which inserts at the front of a temporary, makes GCC 12's
// optimiser report a false overlap (-Wrestrict) in Release builds.
std::string TagName(const Command& c) {
  // Reads the first token unchecked, so callers must have ruled out a tag without tokens.
  std::string name = "[";
  name += SjisToUtf8(c.tokens[0]);
  name += ']';
  return name;
}

bool Knows(const TagSpec& tag, const std::string& name) {
  return std::any_of(tag.attributes.begin(), tag.attributes.end(),
                     [&name](const AttributeSpec& a) { return a.name == name; });
}

// Walks the tokens as the engine's attribute scan does, reporting what it would ignore.
void CheckAttributes(const ScriptFile& file, const LocatedCommand& c, const TagSpec& tag, Findings& out) {
  const std::vector<std::string>& t = c.command.tokens;
  // Token 0 is the tag's name, so attributes start at 1; the step varies, which is why the loop
  // header has none.
  for (size_t i = 1; i < t.size();) {
    if (Knows(tag, t[i])) {
      // A known name takes the next token as its value whatever it is, even another attribute's
      // name. When the name is the last token, the step of 2 passes the end and stops the loop.
      if (i + 1 >= t.size()) out.push_back({file.shown, c.line, TagName(c.command) + " attribute " + SjisToUtf8(t[i]) + " has no value", c.command.column});
      i += 2;
      continue;
    }
    // For a tag that knows only "storage", the tokens "storge a.txt storage b.txt" give one
    // finding: "a.txt" is not a known name, so it is skipped along with "storge", and the scan
    // resumes at "storage". Had "storage" followed directly, the step would be 1 so that it is
    // still read as a name.
    out.push_back({file.shown, c.line, TagName(c.command) + " has no attribute " + SjisToUtf8(t[i]), c.command.column});
    // Most likely a misspelt name with its value: the value is not reported again.
    i += i + 1 < t.size() && !Knows(tag, t[i + 1]) ? 2 : 1;
  }
}

void CheckTarget(const ScriptFolder& folder, const ScriptFile& file, const LocatedCommand& c, const TagArgs& args,
                 Findings& out) {
  const std::string target(args.Word("target")), storage(args.Word("storage"));
  // Without a storage the target is looked up in the file that holds the tag.
  const ScriptFile* destination = storage.empty() ? &file : folder.FindStorage(storage);
  if (destination == nullptr) {
    out.push_back({file.shown, c.line, TagName(c.command) + " storage " + SjisToUtf8(storage) + " is no script of this folder", c.command.column});
    // Stops here because the label lookup below needs a destination.
    return;
  }
  // An empty target passes: naming a script alone is enough.
  if (!target.empty() && destination->FindLabel(target) == nullptr)
    out.push_back({file.shown, c.line, TagName(c.command) + " target " + SjisToUtf8(target) + " is not a label of " +
                                           SjisToUtf8(destination->storage), c.command.column});
}

void CheckFile(const ScriptFile& file, const LocatedCommand& c, const std::string& what, const std::string& relative,
               const ScriptFolder& folder, Findings& out) {
  // The path is looked up in its raw bytes and converted to UTF-8 only for the message.
  if (!folder.HasDataFile(relative))
    out.push_back(
        {file.shown, c.line, TagName(c.command) + " " + what + ": no such file " + SjisToUtf8(relative), c.command.column});
}

}  // namespace

void CheckTags(const ScriptFile& file, Findings& out) {
  for (const LocatedCommand& c : file.commands) {
    if (c.command.kind != CommandKind::Tag) continue;
    if (c.command.tokens.empty()) {
      out.push_back({file.shown, c.line, "empty tag []", c.command.column});
      // Both FindTag and TagName read the first token, so an empty tag must not go further.
      continue;
    }
    const TagSpec* tag = FindTag(c.command.tokens[0]);
    if (tag == nullptr) out.push_back({file.shown, c.line, "unknown tag " + TagName(c.command), c.command.column});
    else CheckAttributes(file, c, *tag, out);
  }
}

void CheckTargets(const ScriptFolder& folder, const ScriptFile& file, Findings& out) {
  for (const LocatedCommand& c : file.commands) {
    if (c.command.kind != CommandKind::Tag || c.command.tokens.empty()) continue;
    const std::string& name = c.command.tokens[0];
    const TagSpec* tag = FindTag(name);
    // CheckTags already reports unknown tags, and without a spec there are no attributes to read
    // the values by.
    if (tag == nullptr) continue;
    // The values exactly as the engine will read them.
    const TagArgs args(c.command.tokens, tag->attributes);
    // A jump is checked even with no target, since its storage may still be wrong. A link is
    // checked only when it names a target, and mouse_right only when its val is "jump".
    if (name == "jump" || (name == "link" && !args.Word("target").empty()) ||
        (name == "mouse_right" && args.Word("val") == "jump"))
      CheckTarget(folder, file, c, args, out);
    if (name == "image" && !args.Word("storage").empty())
      CheckFile(file, c, "picture", std::string(args.Word("storage")), folder, out);
    if (name == "sound") {
      const std::string storage(args.Word("storage"));
      // Every knd other than "SE" counts as music, a missing one included. A storage of "bell" is
      // sought as data/sound/bell.ogg for an effect and as data/sound/BGM/bell.ogg otherwise.
      if (args.Word("knd") == "SE") CheckFile(file, c, "effect " + SjisToUtf8(storage), "data/sound/" + storage + ".ogg", folder, out);
      else CheckFile(file, c, "music " + SjisToUtf8(storage), "data/sound/BGM/" + storage + ".ogg", folder, out);
    }
  }
}
