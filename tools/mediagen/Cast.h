#pragma once

#include "Colour.h"

#include <string>
#include <vector>

// One member of the cast: the player (id 0) or a rival (1 to 5).
struct Character {
  int id = 0;
  std::string key;       // script key, "Tavo" ...
  std::string name;      // display name, UTF-8
  Rgb colour;
  std::string emblem;    // "star", "crown", "coin", "thorn", "moon", "leaf"
};

// The cast read from content/characters.csv; ids 0 to 5 are always present, with
// stand-ins for any row the file lacks, so every picture can be drawn.
class Cast {
 public:
  // Reads the file; a missing file or row falls back to a neutral stand-in.
  explicit Cast(const std::string& path);
  // The character with this id (0 to 5).
  const Character& Get(int id) const;
  // The character whose key or display name occurs in text, or -1.
  int Find(const std::string& text) const;

 private:
  std::vector<Character> members_;
};
