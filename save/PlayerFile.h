// Reading and writing the player's own files (settings, match record, read marks): a file that
// is there but cannot be used is said once and never written over, every failed write is said,
// and no file is read past a ceiling far above anything the game writes.
#pragma once

#include <cstddef>
#include <string>

// What reading one of the player's files found.
enum class PlayerFileRead {
  Read,     // the bytes are the whole file
  Missing,  // no file yet: nothing kept so far, and one may be written
  Refused,  // a file is there that cannot be used: it must be left as it is for the whole run
};

// Reads the whole file at path into bytes. Refused, with one line on standard error giving the
// path and the reason, when it is there but cannot be opened or read, is not a regular file,
// holds more than mostBytes, or is not text (a NUL byte, or not UTF-8); bytes is then empty.
PlayerFileRead ReadPlayerFile(const std::string& path, size_t mostBytes, std::string& bytes);

// Writes bytes over the file at path as a whole (see WriteFileAtomically); false, with one line
// on standard error giving the path and the system's reason, when it could not be written
// (errno still telling why).
bool WritePlayerFile(const std::string& path, const std::string& bytes);

// The end of a notice on the player's screen about the file at path that will not be kept: its
// name, and why: the system's reason (errno) for a failed write, that it could not be read for a
// refused one. Short, for a line of the screen; the full path is on standard error.
std::string NoticeReason(const std::string& path, bool refused);

// Whether bytes are text as the player's files hold it: UTF-8 without NUL bytes.
bool IsPlayerText(const std::string& bytes);
