// Private to platform/: where the kit reads the game's files. A relative path is read from the
// loose file below the data folder when one exists, otherwise from the member of the same name
// in the data archive "data.dat" (a zip holding what data/ holds) lying beside data/; the
// reading itself is gamedata's, shared with the tools.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/Kit.h"
#include "platform/KitState.h"

namespace kit {

// Where the data folder was found: named by the player, in the working directory, beside the
// executable (a build folder), in the installed prefix the executable belongs to, or nowhere.
gamedata::DataPlace WhereDataLies();
// The folder the data was found in or named ("" the working directory).
std::string DataFolder();

// The whole file at path (loose first, then the archive); false when neither holds it or it
// cannot be read, as for a missing file.
bool ReadData(const std::string& path, std::string& bytes);
// A stream over the file at path for SDL's loaders, which close it; nullptr as ReadData fails.
SDL_RWops* OpenData(const std::string& path);
// The entries of folder whose names match mask (fnmatch), loose entries and archive members
// together, a loose entry standing for a member of the same name; in no particular order.
std::vector<FILEINFO> ListData(const std::string& folder, const std::string& mask);
// Lets the archive go; the next read that needs it opens it again.
void CloseDataArchive();

}  // namespace kit
