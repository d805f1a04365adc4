#include "rules/IntField.h"

#include <climits>

namespace {

// The blanks of the "C" locale, so that reading never depends on the process's locale.
bool IsBlank(const char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(const char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ReadIntField(const std::string_view text, int& out, const LeadingBlanks blanks) {
  size_t i = 0;
  if (blanks == LeadingBlanks::Skipped)
    while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return false;
  // Accumulated as a negative number so INT_MIN itself fits; anything longer is held just past
  // it, so that both ends clamp the same way.
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 - (text[i] - '0');
    if (value < INT_MIN) value = static_cast<long long>(INT_MIN) - 1;
  }
  if (!negative) value = -value;
  out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
  return true;
}
