/*
 * Gathers bytes into a field until a separator closes it, in one pass over the line.
 */
#include "rules/SplitFields.h"

std::vector<std::string> SplitFields(const std::string& line, const std::string& separators) {
  std::vector<std::string> fields;
  std::string current;
  for (const char c : line) {
    if (separators.find(c) != std::string::npos) {
      if (!current.empty()) fields.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // No separator need follow the last field.
  if (!current.empty()) fields.push_back(current);
  return fields;
}
