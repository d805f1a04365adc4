// The counter-search: a hill-climb over shopping lists, action lists and rule lines that looks
// for the fixed plan that beats a field of rivals most often, as a player who knows deck-builders
// would look for one. The balance of the rivals is judged against what it finds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "rules/AiProfile.h"
#include "rules/CardSet.h"

struct SearchOptions {
  int steps = 30;             // hill-climbing steps
  int neighbours = 8;         // plans tried at each step
  int matches = 400;          // matches against each rival to judge one plan during the search
  int confirm = 2000;         // matches against each rival to measure the best plan, on fresh seeds
  uint32_t seed = 1;
  int roundLimit = 200;
  int jobs = 1;
  int lookRollouts = LookaheadPolicy::Budget{}.rollouts;    // a look-ahead rival's copies a decision when the best plan is measured
  int searchRollouts = LookaheadPolicy::Budget{}.rollouts;  // and while plans are judged: fewer makes a search against it affordable
  std::vector<SeatChoice> seats;  // the field's seats, as many as its profiles: a level-3 seat looks ahead
};

// What the search found: the plan, its share on fresh seeds with a 95% interval, and its steps.
struct SearchResult {
  AiProfile plan;
  double share = 0;
  double low = 0;
  double high = 0;
  int wins = 0;
  int played = 0;
  std::vector<std::string> steps;  // one line per step that improved the plan
};

// Searches for the plan that beats the field (each rival in two-seat matches, seats turned
// every match), starting from start.
SearchResult CounterSearch(const CardSet& cards, const std::vector<AiProfile>& field, const AiProfile& start,
                           const SearchOptions& options);

// The plan as rival table lines of character 9 at level level, ready for --lists.
std::string PlanLines(const AiProfile& plan, int level);
