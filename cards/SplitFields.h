#pragma once

#include <string>
#include <vector>

// The non-empty runs of text between any of the separator bytes: empty fields, leading and
// trailing separators produce nothing. Byte-wise, which is safe for the tables' ASCII numbers.
std::vector<std::string> SplitFields(const std::string& line, const std::string& separators);

// Reads a field as a decimal int the way stream extraction does: leading blanks, an optional
// sign and digits; anything after the number is ignored. False when it does not begin with one.
bool ReadInt(const std::string& field, int* value);
