/*
 * Loads all scripts of a folder, or of the game's data, into memory with their parsed commands.
 * Both readers set up the DataFiles the scripts belong to, then pass each .txt file through
 * ParseScript, which brings the bytes to the game's encoding before LocateCommands splits and
 * parses them. The lookups are plain searches over the result, and the pointers they return point
 * into its vectors, so they hold only while those stay unchanged.
 */
#include "ScriptFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "SjisText.h"
#include "novel/ScriptLines.h"
#include "novel/ScriptParser.h"

#ifndef VELMORA_INSTALLED_DATA
// Must be a string literal when the build sets it, because ReadGameScripts joins a slash to it at
// compile time.
#define VELMORA_INSTALLED_DATA "../share/games/velmora"
#endif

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

bool ScriptFolder::HasDataFile(const std::string& relative) const { return data->IsFile(relative); }

std::string ScriptFolder::Shown(const std::string& relative) const { return data->Shown(relative); }

std::vector<LocatedCommand> LocateCommands(const std::string& bytes) {
  std::vector<LocatedCommand> commands;
  for (const ScriptLine& line : SplitScriptLines(bytes)) {
    std::vector<Command> parsed;
    ParseScriptLine(line.bytes, parsed, line.number);
    for (Command& c : parsed) {
      // Taken before c is moved from, so the number does not depend on what the move leaves
      // behind.
      const int at = c.line;
      commands.push_back({std::move(c), at});
    }
  }
  return commands;
}

namespace {

constexpr const char* kScriptFolder = "data/script";

// A script of the given name and bytes (the game's, or a UTF-8 source), parsed; shown is how
// messages name it.
ScriptFile ParseScript(const std::string& name, const std::string& bytes, const std::string& shown) {
  ScriptFile file;
  file.name = name;
  file.storage = std::string(kScriptFolder) + "/" + name;
  file.shown = shown;
  // Sets file.utf8 as well, and must come before the parse, which expects the game's bytes. A CR
  // is only ever added before an existing LF, so line numbers still fit the source.
  file.bytes = AsGameBytes(bytes, file.utf8);
  file.commands = LocateCommands(file.bytes);
  return file;
}

// Folders are listed in no fixed order, so sorting keeps the output the same between runs. Names
// compare by byte: B.txt comes before a.txt.
void SortByName(std::vector<ScriptFile>& files) {
  std::sort(files.begin(), files.end(), [](const ScriptFile& a, const ScriptFile& b) { return a.name < b.name; });
}

}  // namespace

std::optional<ScriptFolder> ReadScriptFolder(const std::string& name, const std::string& data) {
  std::error_code error;
  fs::path folder = fs::absolute(name, error).lexically_normal();
  // A trailing slash leaves an empty last part: /w/script/ becomes /w/script here.
  if (folder.has_filename() == false) folder = folder.parent_path();
  if (!fs::is_directory(folder, error)) return std::nullopt;
  // The folder holding the scripts stands for data/, as it does for the game's data/script, so
  // the pictures, sounds and tables the scripts need are looked for beside it, unless another
  // data folder is named.
  const fs::path named = fs::path(name).lexically_normal();
  // For data/script/ the slash is dropped first, giving data/script, and its parent is data;
  // without that step the parent would be the script folder itself.
  const std::string dataFolder =
      data.empty() ? (named.has_filename() ? named : named.parent_path()).parent_path().string() : data;
  ScriptFolder result;
  result.data = std::make_shared<gamedata::DataFiles>(gamedata::LooseDataRoot(dataFolder, gamedata::DataPlace::Named));
  // Listed as named, so that a folder called other than script/ serves too.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    result.files.push_back(ParseScript(entry.path().filename().string(), bytes.str(),
                                       (fs::path(name) / entry.path().filename()).lexically_normal().string()));
  }
  // When the folder cannot be opened the iterator starts at its end, so the loop is passed over
  // and error still holds the failure.
  if (error) return std::nullopt;
  SortByName(result.files);
  return result;
}

std::optional<ScriptFolder> ReadGameScripts() {
  const gamedata::DataRoot root = gamedata::FindDataRoot(VELMORA_INSTALLED_DATA "/");
  if (root.place == gamedata::DataPlace::Nowhere) return std::nullopt;
  ScriptFolder result;
  result.data = std::make_shared<gamedata::DataFiles>(root);
  for (const gamedata::DataEntry& entry : result.data->List(kScriptFolder)) {
    // The extension is compared with case, so a name ending in .TXT is passed over.
    if (entry.isFolder || fs::path(entry.name).extension() != ".txt") continue;
    const std::string storage = std::string(kScriptFolder) + "/" + entry.name;
    std::string bytes;
    result.data->Read(storage, bytes);
    result.files.push_back(ParseScript(entry.name, bytes, result.data->Shown(storage)));
  }
  SortByName(result.files);
  return result;
}
