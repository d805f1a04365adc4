// Writing a small file so that a crash or a full disk never leaves half of it behind.
#pragma once

#include <string>

// Writes bytes to a temporary file beside path, flushes it to the disk and renames it over
// path (through any symbolic link at path, keeping the old file's mode); false (path untouched,
// errno telling why) when any step failed.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
