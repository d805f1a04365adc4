#pragma once

#include <ostream>
#include <string>

#include "novel/Command.h"

// One command as a dump line: T, L or X, then each token after a TAB, bytes as in the file
// except TAB, LF, CR and backslash written \t, \n, \r and \\ (a two-byte character is written
// whole, even when its second byte is a backslash's code). Ends with LF.
std::string DumpLine(const Command& command);

// Writes the commands parsed from a file (a UTF-8 source read as the build turns it into the
// game's bytes), each line opening with "path:line: ", in UTF-8 or, with sjis set, with the
// tokens' own Shift-JIS bytes; false when the file cannot be read.
bool DumpFile(const std::string& path, bool sjis, std::ostream& out);
