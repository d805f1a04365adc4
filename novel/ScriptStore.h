// Every script of the game, read and parsed once during start-up and kept for the whole run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "novel/Script.h"

class ScriptStore {
 public:
  // Requests every "data/script/*.txt".
  void StartAll();
  // Starts loading one file unless it is already registered; a file that cannot be opened
  // stays unregistered.
  void RequestLoad(const std::string& path);
  // Advances every pending load by up to 1000 lines; true while a load is still pending.
  bool Step();
  // The script registered under path (loaded or not), or nullptr.
  const Script* Find(const std::string& path) const;
  // Lines read so far, over every load: tells a caller whether a Step made progress.
  size_t LinesRead() const { return linesRead; }
  // True while path is still being read.
  bool IsPending(const std::string& path) const;

 private:
  static constexpr int kLinesPerStep = 1000;
  static constexpr int kLineBuffer = 512;
  struct PendingLoad {
    int handle;
    std::string path;
  };
  std::map<std::string, std::unique_ptr<Script>> scripts;
  std::vector<PendingLoad> pending;
  size_t linesRead = 0;
};
