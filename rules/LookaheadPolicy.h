// A rival that looks ahead: at each decision with more than one choice it tries its choices on
// copies of the match, dealt anew where it cannot see (the others' hands, every deck's order),
// plays each copy on with the rivals' own policies, and takes the choice that won most often,
// but only when it won clearly more often than the choice its own lists would make: the best of
// many noisy scores is too often luck. The copies are spent by halving: each round plays the
// choices still in on fresh dealings and keeps the better half, so the budget goes to the
// choices worth telling apart. The same dealings serve every choice of a round, so choices are
// compared on the same luck. Deterministic for its seed.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/AiProfile.h"
#include "rules/Decider.h"
#include "rules/RuleRandom.h"

class LookaheadPolicy : public Decider {
 public:
  // The rivals' level that looks ahead, above the three that follow their lists.
  static constexpr int kLevel = 3;

  // The work of one decision is bounded whatever the number of choices, so a decision stays
  // well within a frame's patience on one core.
  struct Budget {
    // Copies played on for one decision, shared among its choices: under 200 ms on one core in a
    // four-seat match, the first decisions of a match being the longest to play out.
    int rollouts = 1600;
    int leastPerChoice = 16;    // a round of halving never gives a choice fewer
    int roundsAhead = 40;       // a copy still unfinished after this many rounds counts by its points
    double margin = 0.05;       // how much more often another choice must win than its lists' own
  };

  // self: its seat; profiles: every seat's policy as it takes them to be, in seat order (its
  // own personality at its own seat); seed: its chances.
  LookaheadPolicy(int self, std::vector<AiProfile> profiles, uint32_t seed);
  LookaheadPolicy(int self, std::vector<AiProfile> profiles, uint32_t seed, Budget budget);

  Taken Act(MatchModel& match) override;
  // The choice it would take now: an index into the current options, or -1 for the pass
  // (ending the phase, trading nothing).
  int Choose(const MatchModel& match);
  // Its chances start again from seed: the same match thought out from the same seed gives the
  // same choice, whatever was thought before.
  void Reseed(const uint32_t seed) { random.state = seed; }

 private:
  // Applies choice k (-1: pass) of the current decision; the card concerned, or -1.
  static int Apply(MatchModel& match, const std::vector<int>& options, int k);
  // The options of the current decision, and whether passing is one of them.
  static bool Options(const MatchModel& match, std::vector<int>& out);
  // The choice self's own policy would make now (-1 the pass), its chances drawn from dealing.
  int ListsChoice(const MatchModel& match, const std::vector<int>& options, uint32_t dealing) const;
  // Choice k's outcome on one dealing of what self cannot see.
  double Score(const MatchModel& match, const std::vector<int>& options, int k, uint32_t dealing) const;
  // How well self fares from match on: 1 won, 0 lost, in between by points when unfinished.
  double PlayOn(MatchModel& match, uint32_t dealing) const;

  int self;
  std::vector<AiProfile> profiles;
  Budget budget;
  ChanceGenerator random;
};
