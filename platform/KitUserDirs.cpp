// The player's data and configuration folders.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/FaultReport.h"
#include "platform/Kit.h"

namespace {

// $variable/velmora when the variable holds an absolute path (the rules ignore relative ones),
// otherwise $HOME/fallback/velmora; made when missing. When it cannot be had, one line says why
// and what is lost, once per run however often it is asked for.
std::string UserDir(const char* variable, const char* fallback, const char* what) {
  std::filesystem::path base;
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      ReportFault(std::string("neither ") + variable + " nor HOME names a folder; " + what + " are kept for this run only");
      return "";
    }
    base = std::filesystem::path(home) / fallback;
  }
  const std::string dir = (base / "velmora").string();
  if (!MakePrivateFolder(dir)) {
    ReportFault(std::string("cannot use ") + variable + " (" + std::strerror(errno) + ": " + dir + "); " + what +
                " are kept for this run only");
    return "";
  }
  return dir;
}

}  // namespace

bool MakePrivateFolder(const std::string& path) {
  // Each folder made on the way, not only the last, is the player's alone, as the XDG rules ask;
  // folders that are there already are left as they are.
  std::string sofar;
  size_t at = 0;
  while (at != std::string::npos) {
    at = path.find('/', at + 1);
    sofar = path.substr(0, at);
    if (sofar.empty() || sofar.back() == '/') continue;
    if (mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

std::string UserDataDir() { return UserDir("XDG_DATA_HOME", ".local/share", "match records and read marks"); }

std::string UserConfigDir() { return UserDir("XDG_CONFIG_HOME", ".config", "settings"); }

std::string UserStateDir() { return UserDir("XDG_STATE_HOME", ".local/state", "run logs"); }
