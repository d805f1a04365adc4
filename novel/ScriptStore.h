// Every script of the game, read and parsed once during start-up and kept for the whole run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "novel/Script.h"
#include "system/LineLoader.h"

class ScriptStore {
 public:
  // Requests every "data/script/*.txt".
  void StartAll();
  // Starts loading one file unless it is already registered; a file that cannot be opened
  // stays unregistered.
  void RequestLoad(const std::string& path);
  // Advances every pending load by up to 1000 lines; true while a load is still pending.
  bool Step();
  // Forgets the script under path, which no engine may still be positioned in: a tool that runs
  // many scripts under one name through a single run loads each afresh.
  void Drop(const std::string& path);
  // Reads every script again at once, and any script file new since, loose files before the
  // archive: for the writer's reload. A file that cannot be read, or in which the game finds
  // mistakes (see FindScriptProblems), keeps the script it had; its problems come back as
  // "path:line:column: message", in the scripts' bytes. Engines must Jump again afterwards.
  std::vector<std::string> ReloadAll();
  // Whether a loose script file changed since it was last read.
  bool ChangedOnDisk() const;
  // The script registered under path (loaded or not), or nullptr.
  const Script* Find(const std::string& path) const;
  // True once a Step left nothing pending: start-up loading is over, and as nothing steps the
  // store afterwards, a load requested from then on never finishes.
  bool LoadingOver() const { return loadingOver; }
  // Lines read so far, over every load: tells a caller whether a Step made progress.
  size_t LinesRead() const { return linesRead; }

 private:
  static constexpr int kLinesPerStep = 1000;
  struct PendingLoad {
    LineLoader file;
    bool badTextReported = false;
    int nextLine = 1;  // the file line the next kit line starts on
  };
  // Reports the first byte of line that is not Shift-JIS, once a file.
  static void CheckText(PendingLoad& load, const std::string& line);
  // Parses one kit line into script, stamping the commands with their file lines.
  void TakeLine(PendingLoad& load, Script& script, const std::string& line);
  // The script at path read to its end now, or nullptr when it cannot be read.
  std::unique_ptr<Script> ReadNow(const std::string& path);
  std::map<std::string, std::unique_ptr<Script>> scripts;
  std::vector<PendingLoad> pending;
  // Scripts dropped after a kit error: no longer found, but kept alive because an engine that
  // asked for one while it loaded may still point at it.
  std::vector<std::unique_ptr<Script>> discarded;
  // When each loose file was last read; a file read from the archive is not here.
  std::map<std::string, long long> stamps;
  size_t linesRead = 0;
  bool loadingOver = false;
};
