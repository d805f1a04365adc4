// The tables the simulator plays with: the game's card table and rival table, read through the
// game's own loaders from the chosen data folder. Pictures and sounds are not loaded: the card
// game runs the same without them, only nothing is seen or heard.
#pragma once

#include <string>
#include <vector>

#include "SimOptions.h"

// The data folder: dataDir when given, otherwise data/ in the working directory, else data/
// beside the program, as the game looks for it. Empty when none exists.
std::string FindDataFolder(const std::string& dataDir);

// Loads "data/cd.csv" and "data/ai.csv" below the folder into the system context's tables and
// checks that every card of the supply and every seat's rival lists are there. Needs the kit
// started. Returns an empty string, or a one-line reason.
std::string LoadSimTables(const std::string& folder, const std::vector<SeatChoice>& players);
