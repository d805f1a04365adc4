// Every picture of the card game, looked up by key and index. The table is known from the start,
// but each picture is read when it is first asked for, so the title does not wait for the card
// table's pictures, and the lot can be let go between matches.
#pragma once

#include <map>
#include <string>

class GraphicsRegistry {
 public:
  // Loads "data/graphic/" + key + index + ".bmp" (no index for -1) now, with the transparent
  // colour in force, releasing a handle the registry already held for (key, index); a failed
  // load is stored as -1.
  void Load(const std::string& key, int index);
  // Takes in the whole key table with the transparent colour of each row; each picture is read
  // on its first Get. Leaves the kit's transparent colour at the table's last (red).
  void LoadAll();
  // The handle of (key, index), read now if it was not yet, or -1 when absent or unreadable.
  // Single pictures use index -1.
  int Get(const std::string& key, int index) const;
  // Releases every picture read so far; each is read again when next asked for.
  void ReleasePictures();

 private:
  struct Entry {
    int handle = 0;  // 0 until read
    int red = 0, green = 0, blue = 0;
  };
  // Mutable: a Get reads the picture it is the first to ask for.
  mutable std::map<std::string, std::map<int, Entry>> pictures;
};
