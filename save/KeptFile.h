// What a kept match and a kept story page share: a file that cannot be taken up is set aside,
// kept for the curious and never read again.
#pragma once

#include <string>

class KeptFile {
 public:
  // The file's name once set aside.
  static std::string SetAsidePath(const std::string& path);
  // Renames the file at path to SetAsidePath (or, failing that, removes it), so the title offers
  // nothing it cannot take up and the next start is quiet; tells on standard error "the kept
  // <what> <path> cannot be <verb> (<why>); set aside as ..." and the player notice. Returns
  // the line told.
  static std::string SetAside(const std::string& path, const std::string& what, const std::string& verb,
                              const std::string& why, const std::string& notice);
};
