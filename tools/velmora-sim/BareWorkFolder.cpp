#include "BareWorkFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

BareWorkFolder::BareWorkFolder() {
  std::error_code error;
  previous = std::filesystem::current_path(error).string();
  std::string pattern = (std::filesystem::temp_directory_path(error) / "velmora-sim-XXXXXX").string();
  if (error || mkdtemp(pattern.data()) == nullptr) return;
  // The picture and script folders make it the game's data, which the kit then takes before any
  // data beside the program.
  for (const char* folder : {"data/graphic", "data/script"})
    if (!error) std::filesystem::create_directories(std::filesystem::path(pattern) / folder, error);
  if (!error) std::filesystem::current_path(pattern, error);
  if (error) {
    std::filesystem::remove_all(pattern, error);
    return;
  }
  path = pattern;
}

BareWorkFolder::~BareWorkFolder() {
  if (path.empty()) return;
  std::error_code error;
  std::filesystem::current_path(previous, error);
  std::filesystem::remove_all(path, error);
}
