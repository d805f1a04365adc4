// Every picture of the card game, loaded once at start and looked up by key and index.
#pragma once

#include <map>
#include <string>

class GraphicsRegistry {
 public:
  // Loads "data/graphic/" + key + index + ".bmp" (no index for -1), releasing a handle the
  // registry already held for (key, index); a failed load is stored as -1.
  void Load(const std::string& key, int index);
  // Loads the whole key table in its order, with the transparent colour of each row.
  void LoadAll();
  // The handle of (key, index), or -1 when absent. Single pictures use index -1.
  int Get(const std::string& key, int index) const;

 private:
  std::map<std::string, std::map<int, int>> pictures;
};
