#pragma once

#include <string>
#include <vector>

// A lead byte of a two-byte Shift-JIS character.
inline bool IsSjisLead(const unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The characters of text, one or two bytes each; a lead byte at the end stands alone.
std::vector<std::string> SjisGlyphs(const std::string& text);

// The glyphs of a script line: as SjisGlyphs, but two one-byte "&" in a row end the line there.
std::vector<std::string> ScriptGlyphs(const std::string& line);
