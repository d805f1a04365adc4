#pragma once

#include <ostream>
#include <string>

#include "novel/Command.h"

// One command as a dump line: T, L or X, then each token after a TAB, bytes as in the file
// except TAB, LF, CR and backslash written \t, \n, \r and \\ (a two-byte character is written
// whole, even when its second byte is a backslash's code). Ends with LF.
std::string DumpLine(const Command& command);

// Writes the commands parsed from file bytes; false when the file cannot be read.
bool DumpFile(const std::string& path, std::ostream& out);
