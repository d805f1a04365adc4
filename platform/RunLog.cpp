// The run's log file.
#include "platform/RunLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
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
  // Only the player reads it: it names their folders.
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  LogFile() = fdopen(fd, "w");
  if (LogFile() == nullptr) {
    close(fd);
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
