/*
 * Finds the folder the game's files are read from and derives the paths of its data folder and
 * archive. The search tries the working directory, then the program's folder, then the installed
 * place relative to it; the first that holds game data wins, and a default DataRoot means none
 * did. Root folders are empty or end in a slash, so names are appended directly.
 */
#include "gamedata/DataRoot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace gamedata {

// stat follows links, so a link to a folder counts; a failed stat gives false.
bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

// The folders below data/ that every copy of the game has: a data/ without them is not ours.
constexpr const char* kDataMarks[] = {"script", "graphic"};

bool IsDataFolder(const std::string& folder) {
  for (const char* mark : kDataMarks)
    if (!IsDirectory(folder + mark)) return false;
  return true;
}

std::string WithSlash(const std::string& folder) {
  // Empty stays empty, meaning the working directory; a slash added here would name the filesystem
  // root.
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

bool HoldsGameData(const std::string& folder) {
  const std::string at = WithSlash(folder);
  // The archive's presence is enough; it is not opened here.
  return IsRegularFile(at + "data.dat") || IsDataFolder(at + "data/");
}

DataRoot RootAt(const std::string& folder, const DataPlace place) {
  DataRoot root;
  root.folder = WithSlash(folder);
  root.dataFolder = root.folder + "data";
  root.archive = root.folder + "data.dat";
  root.place = place;
  return root;
}

DataRoot FindDataRoot(const std::string& installedFromProgram) {
  if (HoldsGameData("")) return RootAt("", DataPlace::WorkDir);
  const std::string program = ProgramFolder();
  if (program.empty()) return {};
  if (HoldsGameData(program)) return RootAt(program, DataPlace::BesideProgram);
  const std::string installed = program + installedFromProgram;
  if (HoldsGameData(installed)) return RootAt(installed, DataPlace::Installed);
  return {};
}

DataRoot LooseDataRoot(const std::string& dataFolder, const DataPlace place) {
  const std::string at = WithSlash(dataFolder.empty() ? "." : dataFolder);
  // "pack/data" gives the folder "pack/data/../" and the data folder "pack/data".
  DataRoot root = RootAt(at + "../", place);
  root.dataFolder = at.substr(0, at.size() - 1);
  // RootAt filled this in; emptied, it keeps reads to loose files.
  root.archive.clear();
  return root;
}

std::optional<DataRoot> NamedDataRoot(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  if (HoldsGameData(folder)) return RootAt(folder, DataPlace::Named);
  // Tried second: folder may itself be the data folder.
  if (!IsDataFolder(WithSlash(folder))) return std::nullopt;
  return LooseDataRoot(folder, DataPlace::Named);
}

std::string ProgramFolder() {
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "";
  const std::string path(exe, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  // Keeps the slash: "/opt/game/bin" gives "/opt/game/".
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace gamedata
