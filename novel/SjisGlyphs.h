#pragma once

#include <string>
#include <vector>

// A lead byte of a two-byte Shift-JIS character.
inline bool IsSjisLead(const unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The characters of text, one or two bytes each; a lead byte at the end stands alone.
std::vector<std::string> SjisGlyphs(const std::string& text);

// The glyphs of a script line: as SjisGlyphs, but two one-byte "&" in a row end the line there.
std::vector<std::string> ScriptGlyphs(const std::string& line);

// The offset of the first byte of text that is not Shift-JIS (a byte no character starts with,
// a lead byte without its second byte, or a second byte out of range); npos when all is valid.
size_t FirstInvalidSjis(const std::string& text);
