// The scripts of one folder as the checker sees them: each file's bytes and its commands with
// the file line each came from.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/DataFiles.h"
#include "novel/Command.h"

struct LocatedCommand {
  Command command;
  int line = 1;
};

struct ScriptFile {
  std::string name;     // file name in the folder, e.g. "prolouge.txt"
  std::string storage;  // the name scripts use for it: "data/script/" + name
  std::string shown;    // the path messages name it by
  std::string bytes;    // as the game reads them: Shift-JIS, CR LF
  bool utf8 = false;    // the file is a UTF-8 source, turned into the game's bytes
  std::vector<LocatedCommand> commands;
  // The first command of a label named name, or nullptr.
  const LocatedCommand* FindLabel(const std::string& label) const;
};

struct ScriptFolder {
  // The data the scripts belong to, read as the game reads it: the folder holding a named
  // script folder (or the one named with --data), or the game's data (loose, or from data.dat).
  std::shared_ptr<gamedata::DataFiles> data;
  std::vector<ScriptFile> files;  // sorted by name
  // The file a storage value names, or nullptr.
  const ScriptFile* FindStorage(const std::string& storage) const;
  // Whether a path below data/ (such as "data/graphic/x.png") names a file the game can read.
  bool HasDataFile(const std::string& relative) const;
  // How messages name a path below data/.
  std::string Shown(const std::string& relative) const;
};

// Every "*.txt" of folder, read and parsed (UTF-8 sources as the build turns them into the
// game's bytes); nothing when the folder cannot be listed. data names the data folder for
// pictures, sounds and tables (empty: the folder holding the script folder).
std::optional<ScriptFolder> ReadScriptFolder(const std::string& folder, const std::string& data = "");

// Every "data/script/*.txt" of the game's data, found as the game finds it (the working
// directory, beside the program, the installed data) and read loose or from data.dat; nothing
// when there is no data.
std::optional<ScriptFolder> ReadGameScripts();

// The commands of one file's bytes (already the game's), each with its file line.
std::vector<LocatedCommand> LocateCommands(const std::string& bytes);
