// The scripts of one folder as the checker sees them: each file's bytes and its commands with
// the file line each came from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "novel/Command.h"

struct LocatedCommand {
  Command command;
  int line = 1;
};

struct ScriptFile {
  std::string name;     // file name in the folder, e.g. "prolouge.txt"
  std::string storage;  // the name scripts use for it: "data/script/" + name
  std::string shown;    // the path messages name it by
  std::string bytes;
  std::vector<LocatedCommand> commands;
  // The first command of a label named name, or nullptr.
  const LocatedCommand* FindLabel(const std::string& label) const;
};

struct ScriptFolder {
  std::filesystem::path folder;
  std::vector<ScriptFile> files;  // sorted by name
  // The file a storage value names, or nullptr.
  const ScriptFile* FindStorage(const std::string& storage) const;
  // Where a path below data/ (such as "data/graphic/x.png") lies: the folder holding the
  // scripts' folder stands for data/.
  std::filesystem::path DataPath(const std::string& relative) const;
};

// Every "*.txt" of folder, read and parsed; nothing when the folder cannot be listed.
std::optional<ScriptFolder> ReadScriptFolder(const std::string& folder);

// The game's script folder, found as the game finds data/: in the working directory, or beside
// the running program when the working directory has no data folder.
std::string DefaultScriptFolder();
