// The tables the simulator plays with: the game's card table and rival table from the chosen
// data folder (built, or the content/ sources), and the extra lists of --lists, their lines read
// as the game reads them.
#pragma once

#include <string>
#include <vector>

#include "SimOptions.h"
#include "rules/AiProfile.h"
#include "rules/CardSet.h"

// Where the tables are read from: dataDir when given, otherwise the folder holding the game's
// data, found as the game finds it (the working directory, beside the program, the installed
// data). Either holds data.dat or data/, or is a data folder itself (built, or the sources in
// content/). Empty when there is none.
std::string FindDataFolder(const std::string& dataDir);

// The tables in the game's form (Shift-JIS, CR LF), ready to be written for the loaders.
struct SimTables {
  std::string cards;
  std::string rivals;
  std::string lists;  // empty without --lists
};

// Reads the folder's data/cd.csv and data/ai.csv (loose, or from its data.dat as the game reads
// them) and the lists file (if any) into tables, and
// adds to notes one "path:line: message" for every line the game would cut or could not read.
// Returns an empty string, or a one-line reason why the tables cannot be used.
std::string ReadSimTables(const std::string& folder, const std::string& listsFile, SimTables& tables,
                          std::vector<std::string>& notes);

// Reads the tables' lines as the game reads them: the card kinds into cards, and the rival
// lists of every seat into profiles (in seat order), the lists after the rival table. Returns an
// empty string, or a one-line reason (a card of the supply or a seat's shopping list missing).
std::string LoadSimTables(const SimTables& tables, const std::vector<SeatChoice>& players, CardSet& cards,
                          std::vector<AiProfile>& profiles);
