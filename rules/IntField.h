// The one reading of a decimal integer written in the game's data: the tables' numeric fields
// and the script tags' numeric attributes.
#pragma once

#include <string_view>

// Whether white space may stand before the number.
enum class LeadingBlanks {
  Refused,  // the text must begin with the sign or the first digit (a tag's attribute value)
  Skipped,  // passed over, as stream extraction does (a table's field)
};

// Reads the number at the start of text: an optional sign, then digits up to the first other
// character, which ends it; values past the int range are held at its ends. False (out
// untouched) when text does not begin with a number.
bool ReadIntField(std::string_view text, int& out, LeadingBlanks blanks = LeadingBlanks::Refused);
