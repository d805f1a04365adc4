// What the fuzz targets share: a scratch working directory with the game's data folders, and
// the fuzzed bytes written where the game reads a file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzsupport {

// Stops the run on a broken rule: libFuzzer keeps the input that did it.
inline void Require(const bool holds) {
  if (!holds) std::abort();
}

// Makes a fresh folder with an empty data/ tree the working directory (once per process): the
// kit reads data/ from there. libFuzzer must be given absolute corpus and artifact paths.
inline void EnterScratchDir() {
  static const bool entered = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(getpid()));
    for (const char* sub : {"data/data", "data/script", "data/graphic", "data/sound/BGM"})
      std::filesystem::create_directories(dir / sub);
    std::filesystem::current_path(dir);
    return true;
  }();
  (void)entered;
}

// Writes the input as the file at path below the working directory.
inline void WriteInput(const char* path, const uint8_t* data, const size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzsupport
