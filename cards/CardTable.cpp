#include "cards/CardTable.h"

#include <string>
#include <utility>

#include "cards/SplitFields.h"
#include "system/IntField.h"

namespace {

// The record's counted columns (cost to buy count), with their names for reports.
constexpr std::pair<int CardRecord::*, const char*> kCounts[] = {
    {&CardRecord::cost, "cost"},           {&CardRecord::resource, "resource"},
    {&CardRecord::victory, "victory"},     {&CardRecord::drawCount, "drawCount"},
    {&CardRecord::actionCount, "actionCount"}, {&CardRecord::buyCount, "buyCount"},
};

}  // namespace

const CardRecord* CardTable::Find(const int id) const {
  const auto it = records.find(id);
  return it == records.end() ? nullptr : &it->second;
}

void CardTable::ParseLine(const std::string& line) {
  const std::vector<std::string> fields = SplitFields(line, ",\n");
  if (fields.size() < 9) {
    if (!Blank(line)) LineFault("fewer than nine numbers; line ignored");
    return;
  }
  int values[9] = {};
  // A field that is not a number keeps the value before it, as a reused stream variable would;
  // a line whose id is not a number (a header without "//") defines nothing.
  if (!ReadIntField(fields[0], values[0], LeadingBlanks::Skipped)) {
    LineFault("the id is not a number; line ignored");
    return;
  }
  for (int i = 1; i < 9; ++i)
    if (!ReadIntField(fields[static_cast<size_t>(i)], values[i], LeadingBlanks::Skipped))
      values[i] = values[i - 1];
  CardRecord record{values[0], values[1], values[3], values[4], values[5], values[6], values[7], values[8]};
  if (record.type < kCardResource || record.type > kCardAction)
    LineFault("type " + std::to_string(record.type) + " is none of 0 (resource), 1 (victory), 2 (action)");
  // Counts are added up during a match: held to a range that cannot make a counter overflow.
  for (const auto& [member, name] : kCounts) {
    int& count = record.*member;
    if (count >= kMinCount && count <= kMaxCount) continue;
    const int clamped = count < kMinCount ? kMinCount : kMaxCount;
    LineFault(std::string(name) + " " + std::to_string(count) + " outside " + std::to_string(kMinCount) + " to " +
              std::to_string(kMaxCount) + "; read as " + std::to_string(clamped));
    count = clamped;
  }
  if (!records.emplace(record.id, record).second)  // the first line for an id wins
    LineFault("card " + std::to_string(record.id) + " defined again; the first line for it is kept");
  else if (fields.size() > 9)
    names.emplace(record.id, fields[9]);
}

const std::string& CardTable::Name(const int id) {
  // Made once per id and kept, so a name asked for every frame costs nothing after the first.
  auto it = names.find(id);
  if (it == names.end()) it = names.emplace(id, "カード" + std::to_string(id)).first;
  return it->second;
}

void CardTable::FileEnded() {
  std::string missing;
  for (int id = 0; id < kNeededCards; ++id)
    if (records.count(id) == 0) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
  if (!missing.empty())
    LineFault("no card " + missing + " in the table; the match needs cards 0 to " + std::to_string(kNeededCards - 1));
}
