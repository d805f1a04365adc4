// The tables the simulator plays with: the game's card table and rival table from the chosen
// data folder (built, or the content/ sources), and the extra lists of --lists, their lines read
// as the game reads them.
#pragma once

#include <string>
#include <vector>

#include "SimOptions.h"
#include "rules/AiProfile.h"
#include "rules/CardSet.h"

// The data folder: dataDir when given, otherwise data/ in the working directory, else data/
// beside the program, as the game looks for it. Empty when none exists.
std::string FindDataFolder(const std::string& dataDir);

// The tables in the game's form (Shift-JIS, CR LF), ready to be written for the loaders.
struct SimTables {
  std::string cards;
  std::string rivals;
  std::string lists;  // empty without --lists
};

// Reads the folder's data/cd.csv and data/ai.csv and the lists file (if any) into tables, and
// adds to notes one "path:line: message" for every line the game would cut or could not read.
// Returns an empty string, or a one-line reason why the tables cannot be used.
std::string ReadSimTables(const std::string& folder, const std::string& listsFile, SimTables& tables,
                          std::vector<std::string>& notes);

// Reads the tables' lines as the game reads them: the card kinds into cards, and the rival
// lists of every seat into profiles (in seat order), the lists after the rival table. Returns an
// empty string, or a one-line reason (a card of the supply or a seat's shopping list missing).
std::string LoadSimTables(const SimTables& tables, const std::vector<SeatChoice>& players, CardSet& cards,
                          std::vector<AiProfile>& profiles);
