#pragma once

#include <string>
#include <vector>

// Reads a UTF-8 text file into lines without their line ends; a missing file gives no lines.
std::vector<std::string> ReadLines(const std::string& path);
// Splits at every separator, keeping empty fields.
std::vector<std::string> Split(const std::string& line, char separator);
// Removes surrounding blanks.
std::string Trim(const std::string& text);
