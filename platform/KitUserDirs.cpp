// The player's data and configuration folders.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Kit.h"

namespace {

// $variable/velmora when the variable holds an absolute path (the rules ignore relative ones),
// otherwise $HOME/fallback/velmora; made when missing.
std::string UserDir(const char* variable, const char* fallback) {
  std::filesystem::path base;
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return "";
    base = std::filesystem::path(home) / fallback;
  }
  const std::filesystem::path dir = base / "velmora";
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!std::filesystem::is_directory(dir, error)) return "";
  return dir.string();
}

}  // namespace

std::string UserDataDir() { return UserDir("XDG_DATA_HOME", ".local/share"); }

std::string UserConfigDir() { return UserDir("XDG_CONFIG_HOME", ".config"); }

std::string UserStateDir() { return UserDir("XDG_STATE_HOME", ".local/state"); }
