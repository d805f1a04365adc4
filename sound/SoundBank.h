// Every master sound handle of the game by name: the effects loaded at start and the music
// tracks loaded the first time they are asked for. Effects are never played directly; every
// play uses a copy (see SoundPlayer).
#pragma once

#include <map>
#include <string>

class SoundBank {
 public:
  // Loads the thirteen effects in their order.
  void LoadAllSE();
  // Loads "data/sound/" + key + ".ogg", releasing a handle the key already had.
  int LoadSE(const std::string& key);
  // The track's handle, loading "data/sound/BGM/" + name + ".ogg" on first use. A failed load
  // stays in the bank, so the file is not tried again.
  int LoadBGM(const std::string& name);
  // The handle stored under name, or nullptr.
  const int* Find(const std::string& name) const;

 private:
  int Load(const std::string& name, const std::string& path);
  std::map<std::string, int> handles;
};
