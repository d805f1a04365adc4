// Shift-JIS text as the checker needs it: which bytes are valid, and UTF-8 for its messages.
#pragma once

#include <string>

// The length of the valid Shift-JIS character at text[at] (1 or 2), or 0 when the bytes there
// are not one: a byte no character starts with, a lead byte without a fitting second byte, or a
// pair with no character assigned.
size_t ValidSjisCharacter(const std::string& text, size_t at);

// Shift-JIS text as UTF-8; bytes that are not valid Shift-JIS come out as \xNN.
std::string SjisToUtf8(const std::string& sjis);

// UTF-8 text as Shift-JIS (the code page the game reads); false when a character has no
// Shift-JIS form or the text is not UTF-8.
bool Utf8ToSjis(const std::string& utf8, std::string& sjis);

// A script file's bytes as the game would read them: a file written as UTF-8 (as the sources
// are kept) is turned into Shift-JIS with CR LF line ends, as the build does; any other file is
// taken as it is. utf8 tells which it was.
std::string AsGameBytes(const std::string& bytes, bool& utf8);
