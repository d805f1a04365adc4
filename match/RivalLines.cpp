/*
 * Groups script texts by label and picks one for a rival's moment. FromText parses raw bytes into
 * commands, and FromCommands gathers the texts under their labels. Pick then builds a label, looks
 * it up and remembers its choice per label, so that the next call can avoid repeating it.
 */
#include "match/RivalLines.h"

#include "novel/ScriptParser.h"

RivalLines RivalLines::FromCommands(const std::vector<Command>& commands) {
  RivalLines out;
  // Points into the map, whose elements don't move on insertion. While it is null, before the
  // first label or under a repeated one, texts are dropped.
  std::vector<std::string>* current = nullptr;
  for (const Command& c : commands) {
    if (c.tokens.empty()) continue;
    if (c.kind == CommandKind::Label) {
      // Only the first label of a name counts, as for a jump.
      const auto [it, fresh] = out.lines.try_emplace(c.tokens[0]);
      current = fresh ? &it->second : nullptr;
    } else if (c.kind == CommandKind::Text && current != nullptr) {
      current->push_back(c.tokens[0]);
    }
  }
  return out;
}

std::string RivalLines::Label(const int character, const RivalMoment moment, const int other) {
  // An id outside 1 to 5 gives an empty key, so Label(3, kObstructs, 1) is "Kesh_obstructs_Tavo"
  // but with other 0 it is "Kesh_obstructs_".
  const auto key = [](const int id) { return id >= 1 && id <= static_cast<int>(kRivalKeys.size()) ? std::string(kRivalKeys[static_cast<size_t>(id - 1)]) : std::string(); };
  std::string label = key(character) + "_" + std::string(kRivalMomentWords[static_cast<size_t>(moment)]);
  if (other >= 0) {
    label += '_';
    label += key(other);
  }
  return label;
}

const std::vector<std::string>* RivalLines::Find(const std::string& label) const {
  const auto it = lines.find(label);
  // A label without texts counts as absent, so Pick falls back from the pair to the general label
  // and never draws from an empty list.
  return it == lines.end() || it->second.empty() ? nullptr : &it->second;
}

const std::string* RivalLines::Pick(const int character, const RivalMoment moment, const int other, ChanceGenerator& chance) {
  std::string label = Label(character, moment, other);
  const std::vector<std::string>* choices = other >= 0 ? Find(label) : nullptr;
  if (choices == nullptr) {
    label = Label(character, moment);
    choices = Find(label);
  }
  if (choices == nullptr) return nullptr;
  const int count = static_cast<int>(choices->size());
  const auto last = lastPicked.find(label);
  int index = 0;
  if (count > 1 && last != lastPicked.end()) {
    // Choosing among the others and stepping over the last one keeps the chances even.
    index = chance.Below(count - 1);
    // With three lines and 1 given last, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (index >= last->second) ++index;
  } else {
    index = chance.Below(count);
  }
  // The label is the one that supplied the line, so pair and general labels each keep their own
  // last index.
  lastPicked[label] = index;
  return &(*choices)[static_cast<size_t>(index)];
}

RivalLines RivalLines::FromText(const std::string& text) {
  std::vector<Command> commands;
  size_t start = 0;
  int number = 1;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line end is still read.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ParseScriptLine(line, commands, number++);
    start = end + 1;
  }
  return FromCommands(commands);
}
