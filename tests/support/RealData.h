#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Makes the folder holding the built game's data/ the working directory, in a fresh temporary
// copy of the save-file location: the data is read from the build, the save file is written to
// a temporary folder. Returns the temporary folder.
std::string EnterRealData();

}  // namespace testsupport
