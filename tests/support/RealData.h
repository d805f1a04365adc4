#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// Makes a fresh folder inside the test's folder the working directory, with the built game's
// data/ linked in: the data is read from the build, the save file and the player's folders stay
// in the test's folder. Returns the fresh folder.
std::string EnterRealData();

}  // namespace testsupport
