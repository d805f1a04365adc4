/*
 * Walks a table in the game's text form line by line and records what the loader would cut, ignore
 * or misread. Both checks pass a line through ReadableLine, split it into fields and drop it at
 * the first fault that rules it out, so one bad line does not hide the next. The ids gathered from
 * the card table are what the rival table's entries are looked up in, so the card table has to be
 * checked first.
 */
#include "TableCheck.h"

#include <algorithm>
#include <map>

#include "TableText.h"
#include "rules/AiRule.h"
#include "rules/SplitFields.h"
#include "rules/IntField.h"

namespace {

constexpr size_t kCardNumbers = 9;
constexpr int kLowestCard = 0;
constexpr int kHighestCard = 15;

// The part of a line the game reads into text, with a finding when the line is longer; false
// for comments and blank lines.
bool ReadableLine(const TableLine& line, std::vector<TableFinding>& out, std::string& text) {
  // The cut goes by bytes and may fall inside a field, so the later checks judge a 300-byte line
  // on its first 255 bytes alone.
  text = line.text.substr(0, kTableLineBytes);
  if (line.text.size() > kTableLineBytes)
    out.push_back({line.number,
                   "line is " + std::to_string(line.text.size()) +
                       " bytes long; the game reads the first 255 and takes the rest for a line of its own",
                   true});
  // Tested after the length, so an overlong comment still gets its finding: its tail would reach
  // the game as a line of its own.
  if (text.compare(0, 2, "//") == 0) return false;
  return text.find_first_not_of(" \t") != std::string::npos;
}

bool IsNumber(const std::string& field, int& value) { return ReadIntField(field, value, LeadingBlanks::Skipped); }

std::string Quoted(const std::string& field) { return "'" + field + "'"; }

}  // namespace

// Ids are added to cardIds without clearing it first.
std::vector<TableFinding> CheckCardTable(const std::string& sjis, std::set<int>& cardIds) {
  std::vector<TableFinding> out;
  std::map<int, int> firstLine;
  for (const TableLine& line : SplitTableLines(sjis)) {
    std::string text;
    if (!ReadableLine(line, out, text)) continue;
    const std::vector<std::string> fields = SplitFields(text, ",\n");
    std::vector<int> numbers;
    // Stops at nine numbers, so whatever follows them is not tested and may be text.
    for (size_t i = 0; i < fields.size() && numbers.size() < kCardNumbers; ++i) {
      int value = 0;
      if (!IsNumber(fields[i], value)) {
        out.push_back({line.number, "field " + std::to_string(i + 1) + " " + Quoted(fields[i]) + " is not a number", true});
        break;
      }
      numbers.push_back(value);
    }
    if (numbers.size() < kCardNumbers) {
      // Equal counts mean the fields ran out. A bad field stops the loop earlier and already has
      // its finding: "1,2,x" leaves two numbers against three fields.
      if (numbers.size() == fields.size())
        out.push_back({line.number,
                       "only " + std::to_string(numbers.size()) + " of the nine numbers; the game ignores the line",
                       true});
      continue;
    }
    const int id = numbers[0];
    if (id < kLowestCard || id > kHighestCard) {
      out.push_back({line.number, "card id " + std::to_string(id) + " is outside 0-15", false});
      continue;
    }
    // A repeated id leaves the first entry in place, so a third definition also points to the
    // first line.
    const auto [first, added] = firstLine.emplace(id, line.number);
    if (!added)
      out.push_back({line.number,
                     "card " + std::to_string(id) + " again; the game keeps line " + std::to_string(first->second),
                     false});
    cardIds.insert(id);
  }
  return out;
}

std::vector<TableFinding> CheckRivalTable(const std::string& sjis, const std::set<int>& cardIds, const bool wholeTable) {
  std::vector<TableFinding> out;
  // What has been seen so far for one character and level; firstLine 0 means nothing yet, as lines
  // count from 1.
  struct Kinds {
    int firstLine = 0;
    bool act = false;
    bool buy = false;
  };
  std::map<int, Kinds> keys;
  for (const TableLine& line : SplitTableLines(sjis)) {
    std::string text;
    if (!ReadableLine(line, out, text)) continue;
    const std::vector<std::string> fields = SplitFields(text, ",\n");
    int character = 0, level = 0;
    if (fields.size() < 3) {
      out.push_back({line.number, "fewer than three fields; the game ignores the line", true});
      continue;
    }
    if (!IsNumber(fields[0], character) || !IsNumber(fields[1], level)) {
      out.push_back({line.number, "the character and level " + Quoted(fields[0] + "," + fields[1]) + " are not numbers", true});
      continue;
    }
    const std::string& word = fields[2];
    // Character 3 at level 12 becomes 312, which the closing loop takes apart again; this needs
    // levels from 0 to 99. The entry is made before the word is looked at, so a rival with rule
    // lines alone is still reported as lacking its lists.
    Kinds& kinds = keys[character * 100 + level];
    if (kinds.firstLine == 0) kinds.firstLine = line.number;
    if (const AiRuleSpec* rule = FindAiRule(word)) {
      int argument = 0;
      // IsNumber has to come before the range test, because it fills argument. Both limits are
      // allowed values.
      const bool good = rule->takesNumber ? fields.size() == 4 && IsNumber(fields[3], argument) &&
                                                argument >= rule->low && argument <= rule->high
                                          : fields.size() == 3;
      if (!good)
        out.push_back({line.number,
                       word + (rule->takesNumber ? " takes one number from " + std::to_string(rule->low) + " to " +
                                                       std::to_string(rule->high)
                                                 : " takes nothing after it") +
                           "; the game ignores the line",
                       true});
      continue;
    }
    if (word != "ACT" && word != "BUY") {
      out.push_back({line.number, "unknown rule line " + Quoted(word) + "; the game ignores it", true});
      continue;
    }
    if (fields.size() < 4) {
      out.push_back({line.number, word + " with no card; the game ignores the line", true});
      continue;
    }
    (word == "ACT" ? kinds.act : kinds.buy) = true;
    // Entries are judged one by one, so a line can give several findings, and it counts as the
    // rival's list even when entries are bad.
    for (size_t i = 3; i < fields.size(); ++i) {
      int id = 0;
      if (!IsNumber(fields[i], id))
        out.push_back({line.number, "entry " + Quoted(fields[i]) + " is not a number", true});
      else if (cardIds.count(id) == 0)
        out.push_back({line.number, "entry " + std::to_string(id) + " names no card", false});
    }
  }
  if (wholeTable)
    for (const auto& [key, kinds] : keys) {
      const std::string rival = std::to_string(key / 100) + ":" + std::to_string(key % 100);
      if (!kinds.act) out.push_back({kinds.firstLine, "rival " + rival + " has no ACT line", false});
      if (!kinds.buy) out.push_back({kinds.firstLine, "rival " + rival + " has no BUY line", false});
    }
  // The missing-list findings were added last but point to earlier lines. A stable sort keeps
  // findings on the same line in the order they were found.
  std::stable_sort(out.begin(), out.end(), [](const TableFinding& a, const TableFinding& b) { return a.line < b.line; });
  return out;
}
