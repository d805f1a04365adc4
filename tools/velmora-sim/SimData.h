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

// Makes a fresh, empty folder with an empty data/ in it the working directory, so that the kit
// finds no pictures, sounds or music wherever the program is started; the tables are opened by
// their full paths. Removes the folder again when destroyed.
class BareWorkFolder {
 public:
  BareWorkFolder();
  ~BareWorkFolder();
  BareWorkFolder(const BareWorkFolder&) = delete;
  BareWorkFolder& operator=(const BareWorkFolder&) = delete;
  // False when the folder could not be made or entered.
  bool Entered() const { return !path.empty(); }

 private:
  std::string path;
  std::string previous;
};

// Loads "data/cd.csv" and "data/ai.csv" below the folder into the system context's tables and
// checks that every card of the supply and every seat's rival lists are there. Needs the kit
// started. Returns an empty string, or a one-line reason.
std::string LoadSimTables(const std::string& folder, const std::vector<SeatSpec>& players);
