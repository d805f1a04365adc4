#pragma once

#include <vector>

// One computer character at one level: the action cards it prefers, best first, its shopping
// list in buying order, and the optional rules that extend the lists (rules/AiRule.h).
struct AiProfile {
  std::vector<int> actList;
  std::vector<int> buyList;
  bool finish = false;        // buys the victory card that reaches 30 first
  int greenFrom = -1;         // from this many points on, victory cards come first; -1 never
  bool targetLeader = false;  // obstructs the leader instead of a random player
  bool reads = false;         // weighs its deck and the race before following its lists
  int raceFrom = -1;          // once anyone has this many points, victory cards come first; -1 never
  int cardsPerTerminal = 0;   // a reader's deck holds one terminal action per this many cards; 0 its default
};
