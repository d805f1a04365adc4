// What a kept match and a kept story page share: the file is read without ever waiting on it, and
// one that cannot be taken up is set aside, kept for the curious and never read again.
#pragma once

#include <cstddef>
#include <string>

class KeptFile {
 public:
  // The file's name once set aside, the first time; later ones never replace it (SetAside).
  static std::string SetAsidePath(const std::string& path);
  // Reads the whole file at path into text: "" when it was read, else why it cannot be used
  // ("it is not a regular file", "it cannot be read", "it is too large", "it is not text").
  // Opened without blocking: a pipe in its place is refused, never waited on.
  static std::string Read(const std::string& path, size_t mostBytes, std::string& text);
  // Renames the file at path to SetAsidePath, or beside it as ".damaged.2", ".3"... when an
  // earlier one is there (or, failing that, removes it), so the title offers nothing it cannot
  // take up and the next start is quiet; tells on standard error "the kept <what> <path> cannot
  // be <verb> (<why>); set aside as ..." and the player notice. Returns the line told.
  static std::string SetAside(const std::string& path, const std::string& what, const std::string& verb,
                              const std::string& why, const std::string& notice);
};
