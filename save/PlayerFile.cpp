#include "save/PlayerFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/FaultReport.h"
#include "save/AtomicFile.h"

namespace {

PlayerFileRead Refuse(const std::string& path, const std::string& why, std::string& bytes) {
  bytes.clear();
  ReportFault("cannot read " + path + ": " + why + "; it is left as it is and nothing of this run is kept in it");
  return PlayerFileRead::Refused;
}

PlayerFileRead RefuseForErrno(const std::string& path, std::string& bytes) {
  return Refuse(path, std::strerror(errno), bytes);
}

}  // namespace

PlayerFileRead ReadPlayerFile(const std::string& path, const size_t mostBytes, std::string& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // Not blocking, so that a pipe in the file's place is refused rather than waited on. A
  // dangling symbolic link reads as a file not made yet, a loop of links as one that is there.
  if (fd < 0) return errno == ENOENT ? PlayerFileRead::Missing : RefuseForErrno(path, bytes);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int reason = errno;
    close(fd);
    errno = reason;
    return RefuseForErrno(path, bytes);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    return Refuse(path, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file", bytes);
  }
  // The size is checked as it is read too: a file growing meanwhile is held to the same ceiling.
  const std::string tooLarge = "larger than " + std::to_string(mostBytes) + " bytes";
  if (static_cast<unsigned long long>(info.st_size) > mostBytes) {
    close(fd);
    return Refuse(path, tooLarge, bytes);
  }
  // Room for the size the file claims and one byte more, to see it grew; more only as it does.
  bytes.resize(static_cast<size_t>(info.st_size) + 1);
  size_t got = 0;
  while (got <= mostBytes) {
    if (got == bytes.size()) bytes.resize(std::min(mostBytes + 1, bytes.size() * 2));
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      close(fd);
      errno = reason;
      return RefuseForErrno(path, bytes);
    }
    got += static_cast<size_t>(n);
  }
  close(fd);
  if (got > mostBytes) return Refuse(path, tooLarge, bytes);
  bytes.resize(got);
  if (!IsPlayerText(bytes)) return Refuse(path, "not a text file (a NUL byte, or not UTF-8)", bytes);
  return PlayerFileRead::Read;
}

bool WritePlayerFile(const std::string& path, const std::string& bytes) {
  if (WriteFileAtomically(path, bytes)) return true;
  const int reason = errno;
  ReportFault("cannot write " + SystemReason(path));
  errno = reason;  // the caller may tell the player why too
  return false;
}

std::string NoticeReason(const std::string& path, const bool refused) {
  if (path.empty()) return "保存先のフォルダがありません";
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return refused ? name + " を読めないため、この回の変更は残りません" : name + ": " + std::strerror(errno);
}

bool IsPlayerText(const std::string& bytes) {
  // UTF-8 as the standard allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
  size_t i = 0;
  const size_t n = bytes.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > n) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(bytes[i + k]);
      if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}
