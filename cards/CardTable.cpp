#include "cards/CardTable.h"

#include "cards/SplitFields.h"

const CardRecord* CardTable::Find(const int id) const {
  const auto it = records.find(id);
  return it == records.end() ? nullptr : &it->second;
}

void CardTable::ParseLine(const std::string& line) {
  const std::vector<std::string> fields = SplitFields(line, ",\n");
  if (fields.size() < 9) return;
  int values[9] = {};
  // A field that is not a number keeps the value before it, as a reused stream variable would;
  // a line whose id is not a number (a header without "//") defines nothing.
  if (!ReadInt(fields[0], &values[0])) return;
  for (int i = 1; i < 9; ++i)
    if (!ReadInt(fields[static_cast<size_t>(i)], &values[i])) values[i] = values[i - 1];
  const CardRecord record{values[0], values[1], values[2], values[3], values[4],
                          values[5], values[6], values[7], values[8]};
  if (records.emplace(record.id, record).second && fields.size() > 9) names.emplace(record.id, fields[9]);
}

const std::string& CardTable::Name(const int id) {
  // Made once per id and kept, so a name asked for every frame costs nothing after the first.
  auto it = names.find(id);
  if (it == names.end()) it = names.emplace(id, "カード" + std::to_string(id)).first;
  return it->second;
}
