// The simulator's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/LookaheadPolicy.h"

// One seat's computer player: a rival character at a level, looked up in the rival table under
// characterId * 100 + level (the game's rivals are 1 to 5 at 0 to 2; --lists may add others).
struct SeatChoice {
  int characterId = 0;
  int level = 0;
};

enum class SimFormat { Text, Csv, Json };

struct SimOptions {
  int matches = 100;
  uint32_t seed = 1;
  std::vector<SeatChoice> players;  // in seat order: seat 0 first
  std::string dataDir;            // the game's data or a data folder itself; empty: found like the game finds it
  std::string listsFile;          // extra rival lists read after the rival table; empty: none
  int roundLimit = 200;
  int jobs = 1;
  int lookRollouts = LookaheadPolicy::Budget{}.rollouts;  // a level-3 seat's copies a decision
  int searchRollouts = 0;         // --search: the same while plans are judged; 0: as lookRollouts
  SimFormat format = SimFormat::Text;
  bool verbose = false;
  bool rotate = false;            // match i seats the players turned by i places
  bool timing = false;            // prints how long the look-ahead's decisions took
  // Where to write the first match seat 0 won, a decision before its end; empty: nowhere.
  std::string keepEnd;
  // The counter-search: the players are the field a plan is searched against.
  bool search = false;
  int steps = 30;                 // hill-climbing steps
  int confirm = 2000;             // matches against each rival measuring the best plan on fresh seeds
  std::vector<SeatChoice> start;  // the plan the search starts from; empty: money-first
};

// Reads the command line into options. Returns -1 when the run should go on, otherwise the exit
// status (0 after --help, 2 after bad arguments, with the message already printed).
int ParseSimOptions(int argc, const char* const* argv, SimOptions& options);

// "c:l" of a seat.
std::string SeatLabel(const SeatChoice& seat);
