/*
 * Splits a line into fields and reads a field as an int, in two independent helpers that work byte
 * by byte.
 */
#include "cards/SplitFields.h"

#include <cctype>
#include <climits>

std::vector<std::string> SplitFields(const std::string& line, const std::string& separators) {
  std::vector<std::string> fields;
  std::string current;
  for (const char c : line) {
    if (separators.find(c) != std::string::npos) {
      // In "a,,b" the second comma finds current empty, so only a and b are kept.
      if (!current.empty()) fields.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  // A line need not end in a separator; without this its last field would be lost.
  if (!current.empty()) fields.push_back(current);
  return fields;
}

bool ReadInt(const std::string& field, int* value) {
  size_t i = 0;
  while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i])) != 0) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  // Returns before value is written, so the caller's number is left alone on failure.
  if (i >= field.size() || std::isdigit(static_cast<unsigned char>(field[i])) == 0) return false;
  long long n = 0;
  while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])) != 0) {
    n = n * 10 + (field[i++] - '0');
    // Capping after each digit keeps n from overflowing on long fields. The extra 1 lets
    // -2147483648 come out exactly, while a positive number is cut to INT_MAX below.
    if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;  // saturate
  }
  if (negative) n = -n;
  *value = n > INT_MAX ? INT_MAX : static_cast<int>(n);
  return true;
}
