#include "cards/AiTable.h"

#include <utility>

#include "rules/AiRule.h"
#include "cards/SplitFields.h"
#include "system/IntField.h"

const AiProfile* AiTable::Find(const int key) const {
  const auto it = profiles.find(key);
  return it == profiles.end() ? nullptr : &it->second;
}

void AiTable::ParseLine(const std::string& line) {
  const std::vector<std::string> fields = SplitFields(line, ",\n");
  if (fields.size() < 3) {
    if (!Blank(line)) LineFault("fewer than four fields; line ignored");
    return;
  }
  int character = 0, level = 0;
  if (!ReadIntField(fields[0], character, LeadingBlanks::Skipped) ||
      !ReadIntField(fields[1], level, LeadingBlanks::Skipped)) {
    LineFault("the character or level is not a number; line ignored");
    return;
  }
  // The key is character * 100 + level: both are held to a range where it cannot overflow.
  for (const auto& [value, name] : {std::make_pair(character, "character"), std::make_pair(level, "level")}) {
    if (value >= 0 && value <= kMaxKeyPart) continue;
    LineFault(std::string(name) + " " + std::to_string(value) + " outside 0 to " + std::to_string(kMaxKeyPart) +
              "; line ignored");
    return;
  }
  if (const AiRuleSpec* rule = FindAiRule(fields[2])) {
    int argument = 0;
    if (rule->takesNumber && (fields.size() != 4 || !ReadIntField(fields[3], argument, LeadingBlanks::Skipped) ||
                              argument < rule->low || argument > rule->high)) {
      LineFault("rule " + fields[2] + " takes one number from " + std::to_string(rule->low) + " to " +
                std::to_string(rule->high) + "; line ignored");
      return;
    }
    if (!rule->takesNumber && fields.size() != 3) {
      LineFault("rule " + fields[2] + " takes no further field; line ignored");
      return;
    }
    rule->apply(profiles[character * 100 + level], argument);
    return;
  }
  if (fields.size() < 4) {
    LineFault("fewer than four fields; line ignored");
    return;
  }
  std::vector<int> AiProfile::*target = nullptr;
  if (fields[2] == "BUY") target = &AiProfile::buyList;
  else if (fields[2] == "ACT") target = &AiProfile::actList;
  else {
    LineFault("\"" + fields[2] + "\" is neither ACT nor BUY; line ignored");
    return;
  }
  std::vector<int> ids;
  int id = 0;
  for (size_t i = 3; i < fields.size(); ++i) {
    ReadIntField(fields[i], id, LeadingBlanks::Skipped);  // a field that is not a number repeats the id before it
    ids.push_back(id);
  }
  // A later line of the same key and kind replaces the earlier list; the other list stays.
  profiles[character * 100 + level].*target = std::move(ids);
}
