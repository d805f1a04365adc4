#pragma once

#include <string>
#include <string_view>

#include "SjisConverter.h"

// For compilers that keep string literals in UTF-8 (clang has no Shift-JIS execution character
// set): rewrites a UTF-8 source so that every non-ASCII character becomes the octal escapes of
// its Shift-JIS bytes. Inside literals that gives the bytes the game expects; inside comments it
// changes nothing that matters. Three-digit octal escapes never swallow a following character.
// Returns the failure of the first character CP932 cannot hold, with its line.
SjisConverter::Result EscapeNonAscii(const SjisConverter& converter, std::string_view utf8, std::string& out);
