/*
 * Fills the card records line by line and answers look-ups by id. ParseLine stores each record
 * with its name, and FileEnded then reports needed ids that never came; faults go to LineFault.
 */
#include "cards/CardTable.h"

#include <string>
#include <utility>

#include "rules/TableLines.h"

CardSet CardTable::Kinds() const {
  CardSet kinds;
  for (int id = 0; id < CardSet::kKinds; ++id)
    if (const CardRecord* r = Find(id)) kinds.Set(*r);
  return kinds;
}

const CardRecord* CardTable::Find(const int id) const {
  const auto it = records.find(id);
  return it == records.end() ? nullptr : &it->second;
}

void CardTable::ParseLine(const std::string& line) {
  CardRecord record;
  std::string name;
  std::vector<std::string> faults;
  const bool defined = ParseCardLine(line, record, name, faults);
  for (const std::string& fault : faults) LineFault(fault);
  if (!defined) return;
  // A name is stored only with a newly added record, so a repeated line cannot rename the card it
  // failed to replace.
  if (!records.emplace(record.id, record).second)  // the first line for an id wins
    LineFault("card " + std::to_string(record.id) + " defined again; the first line for it is kept");
  else if (!name.empty())
    names.emplace(record.id, name);
}

// The reference stays good while later names are added, because a std::map does not move its
// elements.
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
  // With 3 and 7 lacking, the report names "3, 7" in one line.
  if (!missing.empty())
    LineFault("no card " + missing + " in the table; the match needs cards 0 to " + std::to_string(kNeededCards - 1));
}
