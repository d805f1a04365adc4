#include "save/AtomicFile.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The file a chain of symbolic links at path ends in, so that a file the player keeps elsewhere
// and links to is written where it lies rather than replaced by a plain file; path itself when
// it is no link. A chain longer than the system follows is left to fail on writing.
std::string FinalTarget(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[PATH_MAX];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    if (n <= 0) return path;
    const std::string next(target, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    path = next[0] == '/' || slash == std::string::npos ? next : path.substr(0, slash + 1) + next;
  }
  return path;
}

}  // namespace

bool WriteFileAtomically(const std::string& linkOrPath, const std::string& bytes) {
  const std::string path = FinalTarget(linkOrPath);
  const std::string temporary = path + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return false;
  // The new file keeps who may read the old one: a file the player made private stays so.
  struct stat old {};
  bool ok = stat(path.c_str(), &old) != 0 || fchmod(fileno(f), old.st_mode & 07777) == 0;
  ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && ok;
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
