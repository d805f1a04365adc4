// Private to platform/: the rule that places the player's file (the save), apart from the
// file system so that it can be checked case by case.
#pragma once

namespace kit {

// What the rule looks at, gathered once at start.
struct SavePlaceFacts {
  bool fileInWorkDir = false;    // the working directory already holds the file
  bool dataInWorkDir = false;    // the working directory holds the game's data (data/ or data.dat)
  bool workDirIsSource = false;  // the working directory is the source tree the game was built from
  bool installed = false;        // the game reads its data from the installed prefix
  bool userDataDir = false;      // the player's data folder exists or could be made
};

enum class SavePlace { WorkDir, UserDataDir };

// An existing file stays where it is; a game run in a folder of its own data, or from its
// source tree as the play script runs it, keeps its file beside it as it always did; anything
// else (an installed game, a start from a menu or another folder) uses the player's data
// folder, and the working directory only when there is no such folder.
SavePlace ChooseSavePlace(const SavePlaceFacts& facts);

}  // namespace kit
