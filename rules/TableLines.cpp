#include "rules/TableLines.h"

#include <cctype>
#include <utility>

#include "rules/AiRule.h"
#include "rules/IntField.h"
#include "rules/SplitFields.h"

namespace {

// The record's counted columns (cost to buy count), with their names for reports.
constexpr std::pair<int CardRecord::*, const char*> kCounts[] = {
    {&CardRecord::cost, "cost"},           {&CardRecord::resource, "resource"},
    {&CardRecord::victory, "victory"},     {&CardRecord::drawCount, "drawCount"},
    {&CardRecord::actionCount, "actionCount"}, {&CardRecord::buyCount, "buyCount"},
};

}  // namespace

bool BlankLine(const std::string& line) {
  for (const char c : line)
    if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

bool ParseCardLine(const std::string& line, CardRecord& record, std::string& name, std::vector<std::string>& faults) {
  const std::vector<std::string> fields = SplitFields(line, ",\n");
  if (fields.size() < 9) {
    if (!BlankLine(line)) faults.push_back("fewer than nine numbers; line ignored");
    return false;
  }
  int values[9] = {};
  // A field that is not a number keeps the value before it, as a reused stream variable would;
  // a line whose id is not a number (a header without "//") defines nothing.
  if (!ReadIntField(fields[0], values[0], LeadingBlanks::Skipped)) {
    faults.push_back("the id is not a number; line ignored");
    return false;
  }
  for (int i = 1; i < 9; ++i)
    if (!ReadIntField(fields[static_cast<size_t>(i)], values[i], LeadingBlanks::Skipped)) values[i] = values[i - 1];
  // The third number is read (a later field may repeat it) but no rule uses it.
  record = CardRecord{values[0], values[1], values[3], values[4], values[5], values[6], values[7], values[8]};
  if (record.type < kCardResource || record.type > kCardAction)
    faults.push_back("type " + std::to_string(record.type) + " is none of 0 (resource), 1 (victory), 2 (action)");
  // Counts are added up during a match: held to a range that cannot make a counter overflow.
  for (const auto& [member, column] : kCounts) {
    int& count = record.*member;
    if (count >= kMinCardCount && count <= kMaxCardCount) continue;
    const int clamped = count < kMinCardCount ? kMinCardCount : kMaxCardCount;
    faults.push_back(std::string(column) + " " + std::to_string(count) + " outside " + std::to_string(kMinCardCount) +
                     " to " + std::to_string(kMaxCardCount) + "; read as " + std::to_string(clamped));
    count = clamped;
  }
  name = fields.size() > 9 ? fields[9] : "";
  return true;
}

void ParseRivalLine(const std::string& line, std::map<int, AiProfile>& profiles, std::vector<std::string>& faults) {
  const std::vector<std::string> fields = SplitFields(line, ",\n");
  if (fields.size() < 3) {
    if (!BlankLine(line)) faults.push_back("fewer than four fields; line ignored");
    return;
  }
  int character = 0, level = 0;
  if (!ReadIntField(fields[0], character, LeadingBlanks::Skipped) ||
      !ReadIntField(fields[1], level, LeadingBlanks::Skipped)) {
    faults.push_back("the character or level is not a number; line ignored");
    return;
  }
  // The key is character * 100 + level: both are held to a range where it cannot overflow.
  for (const auto& [value, what] : {std::make_pair(character, "character"), std::make_pair(level, "level")}) {
    if (value >= 0 && value <= kMaxRivalKeyPart) continue;
    faults.push_back(std::string(what) + " " + std::to_string(value) + " outside 0 to " +
                     std::to_string(kMaxRivalKeyPart) + "; line ignored");
    return;
  }
  if (const AiRuleSpec* rule = FindAiRule(fields[2])) {
    int argument = 0;
    if (rule->takesNumber && (fields.size() != 4 || !ReadIntField(fields[3], argument, LeadingBlanks::Skipped) ||
                              argument < rule->low || argument > rule->high)) {
      faults.push_back("rule " + fields[2] + " takes one number from " + std::to_string(rule->low) + " to " +
                       std::to_string(rule->high) + "; line ignored");
      return;
    }
    if (!rule->takesNumber && fields.size() != 3) {
      faults.push_back("rule " + fields[2] + " takes no further field; line ignored");
      return;
    }
    rule->apply(profiles[character * 100 + level], argument);
    return;
  }
  if (fields.size() < 4) {
    faults.push_back("fewer than four fields; line ignored");
    return;
  }
  std::vector<int> AiProfile::*target = nullptr;
  if (fields[2] == "BUY") target = &AiProfile::buyList;
  else if (fields[2] == "ACT") target = &AiProfile::actList;
  else {
    faults.push_back("\"" + fields[2] + "\" is neither ACT nor BUY; line ignored");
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
