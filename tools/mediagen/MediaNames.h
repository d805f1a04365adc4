#pragma once

#include <string>
#include <vector>

// One line of content/media-names.txt: a picture with its size, or a sound with its mood.
struct MediaName {
  std::string path;         // as the scripts name it, "data/..."
  int width = 0, height = 0;  // 0 for sounds
  std::string description;  // what it shows, or the mood of a tune
  bool IsSound() const { return width == 0; }
};

// Reads the list; a missing file gives nothing. Malformed lines are skipped.
std::vector<MediaName> LoadMediaNames(const std::string& path);
