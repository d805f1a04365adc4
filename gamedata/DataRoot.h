// Where the game's data lies: which folders count as the game's, and the order a program looks
// for them in. Plain C++ and the file system only, so the tools find the data as the game does.
#pragma once

#include <optional>
#include <string>

namespace gamedata {

// Where the data was found: named on the command line, in the working directory, beside the
// program (a build folder, a copied game), in the installed prefix the program belongs to, or
// nowhere.
enum class DataPlace { Named, WorkDir, BesideProgram, Installed, Nowhere };

// The folders the game's files are read from.
struct DataRoot {
  // The folder relative paths other than data/ are read from, ending in '/'; "" is the
  // working directory.
  std::string folder;
  // The folder that stands for "data/": folder + "data" unless a data folder was named itself.
  std::string dataFolder = "data";
  // The data archive, a zip of what data/ holds; read for what data/ lacks. "" for none.
  std::string archive = "data.dat";
  DataPlace place = DataPlace::Nowhere;
};

// Whether folder ("" the working directory) holds the game's data: the archive "data.dat", or
// a data/ folder with the script and picture folders in it. Any other data/ is someone else's.
bool HoldsGameData(const std::string& folder);

// The data of folder as a root, whether or not it holds any.
DataRoot RootAt(const std::string& folder, DataPlace place);

// A data folder itself (what the game calls data/, such as the sources in content/) as a root:
// the files are read loose from it, and no archive is looked for.
DataRoot LooseDataRoot(const std::string& dataFolder, DataPlace place);

// The first folder that holds the game's data: the working directory, the program's own
// folder, then installedFromProgram (relative to the program's folder); place Nowhere when none.
DataRoot FindDataRoot(const std::string& installedFromProgram);

// The folder a user named as the game's data: one holding data.dat or data/ as above, or a
// data folder itself (holding the script and picture folders). Nothing when it is neither.
std::optional<DataRoot> NamedDataRoot(const std::string& folder);

// The running program's folder, ending in '/'; "" when it cannot be told.
std::string ProgramFolder();

// Whether path is a folder, or a regular file (links followed).
bool IsDirectory(const std::string& path);
bool IsRegularFile(const std::string& path);

}  // namespace gamedata
