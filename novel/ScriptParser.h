#pragma once

#include <string>
#include <vector>

#include "novel/Command.h"

// Parses one line of a script (without its CR LF) and appends its commands. Works glyph by
// glyph, so the second byte of a Shift-JIS character is never taken for "[", "]", "*", a quote
// or a separator. lineNumber is the file line the kit line starts on (0 when not known); each
// command is stamped with its line and column.
void ParseScriptLine(const std::string& line, std::vector<Command>& out, int lineNumber = 0);
