// The run's log file.
#include "platform/RunLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Kit.h"

namespace {

constexpr const char* kLogName = "last-run.log";
constexpr const char* kPreviousLogName = "last-run.1.log";

// Open from StartRunLog until the process ends; the system closes it, so a crash keeps every
// line written so far.
std::FILE*& LogFile() {
  static std::FILE* file = nullptr;
  return file;
}

}  // namespace

int StartRunLog(const char* firstLine) {
  if (LogFile() != nullptr) return 0;
  const std::string folder = UserStateDir();
  if (folder.empty()) return -1;
  const std::filesystem::path log = std::filesystem::path(folder) / kLogName;
  std::error_code error;
  // The run before this one stays readable until the next run begins.
  if (std::filesystem::is_regular_file(log, error)) std::filesystem::rename(log, log.parent_path() / kPreviousLogName, error);
  // Only the player reads it: it names their folders. A link in its place is not followed (a
  // planted one would have the game create or overwrite a file elsewhere), and a pipe is not
  // waited on: the run keeps no log then, and says so once.
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  struct stat info {};
  const bool regular = fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular) LogFile() = fdopen(fd, "w");
  if (LogFile() == nullptr) {
    const char* const why = fd < 0 ? std::strerror(errno) : regular ? "it cannot be written" : "not a regular file";
    if (fd >= 0) close(fd);
    std::fprintf(stderr, "velmora: the run log %s cannot be used (%s); this run keeps none\n", log.c_str(), why);
    return -1;
  }
  WriteRunLog(std::string(firstLine) + "\n");
  return 0;
}

void WriteRunLog(const std::string& line) {
  std::FILE* const file = LogFile();
  if (file == nullptr) return;
  std::fputs(line.c_str(), file);
  std::fflush(file);
}
