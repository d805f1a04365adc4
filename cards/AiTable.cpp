/*
 * Stores the computer players' profiles as ParseRivalLine reads them, reports each fault it finds,
 * and looks profiles up by key.
 */
#include "cards/AiTable.h"

#include <utility>

#include "rules/TableLines.h"

const AiProfile* AiTable::Find(const int key) const {
  const auto it = profiles.find(key);
  return it == profiles.end() ? nullptr : &it->second;
}

void AiTable::ParseLine(const std::string& line) {
  std::vector<std::string> faults;
  ParseRivalLine(line, profiles, faults);
  for (const std::string& fault : faults) LineFault(fault);
}
