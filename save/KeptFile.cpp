/*
 * Reads a kept file whole under a size ceiling, and moves an unusable one out of the way. Read
 * leaves the file in place and only returns a reason; SetAside, a separate call, takes such a
 * reason, frees the path and reports it.
 */
#include "save/KeptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/FaultReport.h"
#include "save/PlayerFile.h"

namespace {

// More earlier set-aside files than anyone keeps: past them the file is removed.
constexpr int kMostSetAside = 100;

// lstat looks at the link itself, so even a dangling symbolic link counts as taken.
bool Taken(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string KeptFile::SetAsidePath(const std::string& path) { return path + ".damaged"; }

std::string KeptFile::Read(const std::string& path, const size_t mostBytes, std::string& text) {
  text.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return "it cannot be read";
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return "it is not a regular file";
  }
  // One byte past the ceiling tells a file that is too large without reading it all.
  text.resize(mostBytes + 1);
  size_t got = 0;
  bool failed = false;
  // One read may return less than asked, so it repeats until end of file or a full buffer.
  while (got < text.size()) {
    const ssize_t n = read(fd, text.data() + got, text.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      failed = true;
      break;
    }
    got += static_cast<size_t>(n);
  }
  close(fd);
  text.resize(got);
  // The refusals from here on leave the bytes read in text; only an empty reason makes them
  // usable.
  if (failed) return "it cannot be read";
  if (got > mostBytes) return "it is too large";
  if (!IsPlayerText(text)) return "it is not text";
  return "";
}

std::string KeptFile::SetAside(const std::string& path, const std::string& what, const std::string& verb,
                               const std::string& why, const std::string& notice) {
  std::string aside = SetAsidePath(path);
  for (int n = 2; Taken(aside) && n <= kMostSetAside; ++n) aside = SetAsidePath(path) + "." + std::to_string(n);
  // rename would replace an existing file, and the search can end on ".damaged.100" still taken,
  // so the name is checked again.
  const bool moved = !Taken(aside) && std::rename(path.c_str(), aside.c_str()) == 0;
  if (!moved) std::remove(path.c_str());
  const std::string told = "the kept " + what + " " + path + " cannot be " + verb + " (" + why + "); " +
                           (moved ? "set aside as " + aside : "removed");
  ReportFault(told);
  NoticeToPlayer(notice);
  return told;
}
