// How a computer rival decides, from the match as it stands and its own memory: it plays the
// best card of its action list that it holds, buys the earliest affordable entry of its
// shopping list (using the entry up), and makes every other choice at random, unless its rule
// lines say otherwise. A rival that reads the table (READ) weighs its own deck first: a
// resource entry gives way to a better resource kind still on its list, it keeps its terminal
// actions in proportion to its deck, falls back on gold and silver when its list has nothing
// that fits, keeps an action for its terminal cards, trades its cheapest resource card in an
// upgrade and obstructs the leader. The same code decides in the game, the simulator and any
// look-ahead.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/AiProfile.h"
#include "rules/Decider.h"
#include "rules/MatchModel.h"
#include "rules/RuleRandom.h"

class RivalPolicy : public Decider {
 public:
  // An answer that takes no option: the phase ends, or nothing is traded.
  static constexpr int kPass = -1;

  RivalPolicy() = default;
  // A rival with the lists and rules of profile; its chances drawn from seed.
  RivalPolicy(const AiProfile& profile, uint32_t seed);

  // Each returns the index of the option taken (options as the match lists them), or kPass.
  int ChooseAction(const MatchModel& match, const std::vector<int>& options);
  int ChooseBuy(const MatchModel& match, const std::vector<int>& options);
  int ChooseUpgrade(const MatchModel& match, const std::vector<int>& options);
  int ChooseTarget(const MatchModel& match, const std::vector<int>& options);
  // Any option at random, or kPass when there is none.
  int ChooseAtRandom(const std::vector<int>& options);

  Taken Act(MatchModel& match) override;
  // The policy as it would stand had it bought what the seat owns: every card beyond the
  // starting deck uses up its shopping entry, earliest first.
  void CatchUp(const SeatState& seat);

  std::vector<int> actList;
  std::vector<int> buyList;
  AiProfile rules;  // only the rules are read from it

 private:
  // The option of the victory card the rules buy before the list, or kPass.
  int RuleBuy(const MatchModel& match, const std::vector<int>& options) const;
  // Buy and upgrade share one rule: the shopping list's earliest entry among the options, used up.
  int FromList(const std::vector<int>& kinds);
  // A reader's purchase: the dearest affordable entry its deck has room for, else money.
  int ReadBuy(const MatchModel& match, const std::vector<int>& options);
  // A reader's play: the first card of its action list that leaves an action, else the first.
  int ReadAction(const MatchModel& match, const std::vector<int>& options) const;

  ChanceGenerator random;
  std::vector<int> options;  // kept between decisions for its storage
  std::vector<int> kinds;
};
