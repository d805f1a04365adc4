// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One seat's computer player: a rival character (1 to 5) at a level (0 to 2).
struct SeatChoice {
  int characterId = 0;
  int level = 0;
};

struct SimOptions {
  int matches = 100;
  uint32_t seed = 1;
  std::vector<SeatChoice> players;  // in seat order: seat 0 first
  std::string dataDir;            // the game's data/ folder; empty: found like the game finds it
  int roundLimit = 200;
  bool verbose = false;
  bool rotate = false;            // match i seats the players turned by i places
  bool help = false;
};

// Reads the arguments (without the program name) into options. Returns an empty string when
// they are good, otherwise a one-line reason.
std::string ParseSimOptions(const std::vector<std::string>& args, SimOptions& options);

// "c:l" of a seat.
std::string SeatLabel(const SeatChoice& seat);

// The text --help prints.
extern const char* const kSimUsage;
