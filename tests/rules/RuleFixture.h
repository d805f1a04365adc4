// Matches set up by hand for rule tests: the test card set and a seat's state written as a kept
// match would be, so a test says only what matters to it.
#pragma once

#include <string>
#include <vector>

#include "rules/CardSet.h"
#include "rules/MatchModel.h"

namespace rulestest {

// Ids 0-2 resources worth 1, 2, 3 (costs 0, 3, 6); 3-5 victories worth 1, 3, 6 (costs 2, 5, 8);
// 6 (+1 card +2 actions), 7 (+2 resources +1 buy), 8, 9, 10, 12, 13, 15 plain carriers of their
// effects, 11 (+3 cards), 14 (+2 cards +1 action).
const CardSet& TestCards();

struct SeatSetup {
  std::vector<int> deck{};  // the top card last
  std::vector<int> hand{};
  std::vector<int> playArea{};
  std::vector<int> discard{};
  int actions = 1;
  int buys = 1;
  int resource = 0;
  int points = 0;
};

// A match waiting for ask from seat current, the seats as given (owned counts made to fit).
MatchModel Seated(const std::vector<SeatSetup>& seats, Ask ask, int current = 0, int effectCard = -1,
                 uint32_t seed = 7);

// The kinds of the happenings of one kind, in order.
std::vector<int> CardsOf(const MatchModel& m, HappeningKind kind);
// How many happenings of a kind.
int Count(const MatchModel& m, HappeningKind kind);
// A zone as ints.
std::vector<int> Ids(const std::vector<int8_t>& zone);

}  // namespace rulestest
