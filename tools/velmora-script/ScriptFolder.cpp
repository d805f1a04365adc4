#include "ScriptFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "novel/ScriptLines.h"
#include "novel/ScriptParser.h"
#include "SjisText.h"

namespace fs = std::filesystem;

const LocatedCommand* ScriptFile::FindLabel(const std::string& label) const {
  for (const LocatedCommand& c : commands)
    if (c.command.kind == CommandKind::Label && !c.command.tokens.empty() && c.command.tokens[0] == label) return &c;
  return nullptr;
}

const ScriptFile* ScriptFolder::FindStorage(const std::string& storage) const {
  for (const ScriptFile& f : files)
    if (f.storage == storage) return &f;
  return nullptr;
}

fs::path ScriptFolder::DataPath(const std::string& relative) const {
  // The game opens such paths from the folder that holds data/.
  return dataFolder.parent_path() / relative;
}

std::vector<LocatedCommand> LocateCommands(const std::string& bytes) {
  std::vector<LocatedCommand> commands;
  for (const ScriptLine& line : SplitScriptLines(bytes)) {
    std::vector<Command> parsed;
    ParseScriptLine(line.bytes, parsed, line.number);
    for (Command& c : parsed) {
      const int at = c.line;
      commands.push_back({std::move(c), at});
    }
  }
  return commands;
}

std::optional<ScriptFolder> ReadScriptFolder(const std::string& name, const std::string& data) {
  std::error_code error;
  ScriptFolder result;
  result.folder = fs::absolute(name, error).lexically_normal();
  if (result.folder.has_filename() == false) result.folder = result.folder.parent_path();
  if (!fs::is_directory(result.folder, error)) return std::nullopt;
  result.dataFolder = data.empty() ? result.folder.parent_path() : fs::absolute(data, error).lexically_normal();
  if (result.dataFolder.has_filename() == false) result.dataFolder = result.dataFolder.parent_path();
  for (const fs::directory_entry& entry : fs::directory_iterator(result.folder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".txt") continue;
    ScriptFile file;
    file.name = entry.path().filename().string();
    file.storage = "data/script/" + file.name;
    file.shown = (fs::path(name) / file.name).lexically_normal().string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    file.bytes = AsGameBytes(bytes.str(), file.utf8);
    file.commands = LocateCommands(file.bytes);
    result.files.push_back(std::move(file));
  }
  if (error) return std::nullopt;
  std::sort(result.files.begin(), result.files.end(),
            [](const ScriptFile& a, const ScriptFile& b) { return a.name < b.name; });
  return result;
}

std::string DefaultScriptFolder() {
  std::error_code error;
  if (fs::is_directory("data", error)) return "data/script";
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return "data/script";
  return (self.parent_path() / "data" / "script").string();
}
