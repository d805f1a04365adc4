// Plays one match of computer players on the match model alone: no scene, no events, no input.
// Every seat decides with its rival's policy, exactly as the game's rivals decide.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SimOptions.h"
#include "rules/AiProfile.h"
#include "rules/CardSet.h"
#include "rules/LookaheadPolicy.h"

constexpr int kCardKinds = CardSet::kKinds;
// The level that looks ahead; it plays with the lists of its character's level 2.
constexpr int kLookaheadLevel = LookaheadPolicy::kLevel;

// How often one seat bought, played and upgraded (gave up to the resource upgrade) each kind.
struct CardUse {
  int bought = 0;
  int played = 0;
  int upgraded = 0;
};
using CardUses = std::array<CardUse, kCardKinds>;
using CardsByKind = std::array<int, kCardKinds>;

struct MatchResult {
  uint32_t seed = 0;
  std::vector<SeatChoice> seating;  // seat 0 first
  bool finished = false;          // false: the round limit came first
  int winnerSeat = -1;
  int rounds = 0;                 // the round the winner won in, or the limit
  std::vector<int> victoryPoints;  // by seat, at the end
  std::vector<int> cardsOwned;     // by seat, at the end
  std::vector<CardsByKind> ownedByKind;  // by seat, at the end
  std::vector<CardUses> uses;            // by seat
  long decisions = 0;
  // The match's seed and decisions (MatchHistory.h) before its last one, when the runner keeps
  // histories and seat 0 won by ending its buy phase; empty otherwise.
  std::string historyBeforeEnd;
  std::vector<float> lookaheadMs;  // the thread's CPU time of each look-ahead decision, in order
  // Non-empty when the match broke a card invariant or stopped making progress; says what,
  // where (round and seat whose turn it was) is in failedRound and failedSeat.
  std::string failure;
  int failedRound = 0;
  int failedSeat = 0;
};

class MatchRunner {
 public:
  // cards must outlive the runner; a look-ahead seat plays lookRollouts copies a decision;
  // keepHistories records every match's decisions (MatchResult::historyBeforeEnd).
  MatchRunner(int roundLimit, const CardSet& cards, int lookRollouts = LookaheadPolicy::Budget{}.rollouts,
              bool keepHistories = false);
  // Plays a whole match, the rules' and every rival's chances seeded from seed; profiles holds
  // each seat's rival lists, in seat order.
  MatchResult Play(const std::vector<SeatChoice>& seating, const std::vector<AiProfile>& profiles, uint32_t seed) const;

 private:
  int roundLimit;
  const CardSet& cards;
  LookaheadPolicy::Budget look;
  bool keepHistories;
};
