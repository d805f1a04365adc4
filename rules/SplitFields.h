#pragma once

#include <string>
#include <vector>

// The non-empty runs of text between any of the separator bytes: empty fields, leading and
// trailing separators produce nothing. Byte-wise, which is safe for the tables' ASCII numbers.
std::vector<std::string> SplitFields(const std::string& line, const std::string& separators);
