// Shift-JIS text as the checker needs it: which bytes are valid, and UTF-8 for its messages.
#pragma once

#include <string>

// The length of the valid Shift-JIS character at text[at] (1 or 2), or 0 when the bytes there
// are not one: a byte no character starts with, a lead byte without a fitting second byte, or a
// pair with no character assigned.
size_t ValidSjisCharacter(const std::string& text, size_t at);

// Shift-JIS text as UTF-8; bytes that are not valid Shift-JIS come out as \xNN.
std::string SjisToUtf8(const std::string& sjis);
