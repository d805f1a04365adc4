#pragma once

#include <string_view>

// True when text is well-formed UTF-8: no stray continuation bytes, no truncated or
// overlong sequences, no surrogates, nothing above U+10FFFF. iconv reports a malformed
// sequence and an unmappable character with the same error, so the two are told apart here.
bool IsValidUtf8(std::string_view text);
