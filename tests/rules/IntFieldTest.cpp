// The integer reading shared by the data tables and the script tags.
#include <gtest/gtest.h>

#include <climits>
#include <string_view>

#include "rules/IntField.h"

namespace {

struct IntCase {
  std::string_view text;
  LeadingBlanks blanks;
  bool read;
  int value;  // what out holds afterwards; it starts at 77
};

TEST(IntField, ReadsTheNumberAtTheStart) {
  constexpr LeadingBlanks kRefused = LeadingBlanks::Refused, kSkipped = LeadingBlanks::Skipped;
  const IntCase cases[] = {
      {"42", kRefused, true, 42},
      {"007", kRefused, true, 7},
      {"-12abc", kRefused, true, -12},  // the first other character ends the number
      {"+7", kRefused, true, 7},
      {"-0", kRefused, true, 0},
      {"2147483647", kRefused, true, INT_MAX},
      {"-2147483648", kRefused, true, INT_MIN},
      {"2147483648", kRefused, true, INT_MAX},  // past the range: held at its ends
      {"-2147483649", kRefused, true, INT_MIN},
      {"99999999999999999999999", kRefused, true, INT_MAX},
      {"-99999999999999999999999", kRefused, true, INT_MIN},
      {" 5", kRefused, false, 77},  // a failed read leaves out as it was
      {" \t\r5", kSkipped, true, 5},
      {"  -3,", kSkipped, true, -3},
      {"- 3", kSkipped, false, 77},  // blanks only before the sign
      {"", kSkipped, false, 77},
      {"   ", kSkipped, false, 77},
      {"+", kRefused, false, 77},
      {"abc1", kSkipped, false, 77},
  };
  for (const IntCase& c : cases) {
    int out = 77;
    EXPECT_EQ(ReadIntField(c.text, out, c.blanks), c.read) << '"' << c.text << '"';
    EXPECT_EQ(out, c.value) << '"' << c.text << '"';
  }
}

}  // namespace
