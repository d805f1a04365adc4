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
  int lateBy = 0;             // moving last in the turn order, GREEN starts this many points later
  int holdRounds = 0;         // moving last, a reader buys no victory card off its list in these first rounds
};

// The plan a player who knows deck-builders tries first: the dearest of crown (card 5), gold (2)
// and silver (1) it can afford, and the crown that wins; the list holds more of each than a
// match buys. The look-ahead takes the player to play it, and the counter-search starts from it.
inline AiProfile MoneyFirst() {
  AiProfile plan;
  plan.buyList.insert(plan.buyList.end(), 5, 5);
  plan.buyList.insert(plan.buyList.end(), 12, 2);
  plan.buyList.insert(plan.buyList.end(), 16, 1);
  plan.finish = true;
  return plan;
}
