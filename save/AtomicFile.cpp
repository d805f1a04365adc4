#include "save/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // Only a complete file replaces the old one.
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // The caller reports why from errno: the clean-up must not overwrite the reason.
    const int reason = errno;
    std::remove(temporary.c_str());
    errno = reason;
    return false;
  }
  return true;
}
