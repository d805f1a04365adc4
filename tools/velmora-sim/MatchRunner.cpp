#include "MatchRunner.h"

#include <ctime>
#include <memory>

#include "rules/LookaheadPolicy.h"
#include "rules/MatchHistory.h"
#include "rules/MatchModel.h"
#include "rules/RivalPolicy.h"
#include "rules/RuleRandom.h"

namespace {

// A turn of more decisions than this has stopped making progress.
constexpr long kStallDecisions = 100000;

// Each seat's chances get a stream of their own, apart from the rules'.
uint32_t SeatSeed(const uint32_t seed, const size_t seat) {
  return MixSeed(seed ^ (0x9E3779B9u * static_cast<uint32_t>(seat + 1)));
}

// The CPU time of the calling thread: a decision's cost on one core, whatever else runs.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

MatchRunner::MatchRunner(const int limit, const CardSet& set, const int lookRollouts, const bool keep)
    : roundLimit(limit), cards(set), keepHistories(keep) {
  look.rollouts = lookRollouts;
}

MatchResult MatchRunner::Play(const std::vector<SeatChoice>& seating, const std::vector<AiProfile>& profiles,
                              const uint32_t seed) const {
  MatchResult result;
  result.seed = seed;
  result.seating = seating;
  result.uses.assign(seating.size(), CardUses{});
  MatchModel match(cards, static_cast<int>(seating.size()), seed);
  // Recording keeps the decisions (and the happenings, which nobody reads here).
  match.SetRecording(keepHistories);
  std::vector<std::unique_ptr<Decider>> rivals;
  for (size_t seat = 0; seat < seating.size(); ++seat) {
    // Level 3 looks ahead, taking every seat to play as its lists say.
    if (seating[seat].level == kLookaheadLevel)
      rivals.push_back(std::make_unique<LookaheadPolicy>(static_cast<int>(seat), profiles, SeatSeed(seed, seat), look));
    else
      rivals.push_back(std::make_unique<RivalPolicy>(profiles[seat], SeatSeed(seed, seat)));
  }
  match.Start();
  int lastSeat = -1;
  int lastTurn = 0;
  long sinceTurn = 0;
  while (match.Phase() != MatchPhase::kOver) {
    if (match.Turn() > roundLimit) break;
    // The cards are checked once a turn, as the turn begins.
    if (match.Current() != lastSeat || match.Turn() != lastTurn) {
      lastSeat = match.Current();
      lastTurn = match.Turn();
      sinceTurn = 0;
      result.failure = match.Check();
    } else if (++sinceTurn == kStallDecisions) {
      result.failure = "no turn ended in " + std::to_string(kStallDecisions) + " decisions";
    }
    if (!result.failure.empty()) {
      result.failedRound = match.Turn();
      result.failedSeat = match.Current();
      return result;
    }
    const size_t seat = static_cast<size_t>(match.Current());
    const bool looksAhead = seating[seat].level == kLookaheadLevel;
    const double before = looksAhead ? ThreadMs() : 0;
    const Decider::Taken taken = rivals[seat]->Act(match);
    if (looksAhead) result.lookaheadMs.push_back(static_cast<float>(ThreadMs() - before));
    ++result.decisions;
    if (taken.card < 0 || taken.card >= kCardKinds) continue;
    CardUse& use = result.uses[seat][static_cast<size_t>(taken.card)];
    if (taken.ask == Ask::kAction) ++use.played;
    else if (taken.ask == Ask::kBuy) ++use.bought;
    else if (taken.ask == Ask::kUpgrade) ++use.upgraded;
  }
  if (match.Phase() == MatchPhase::kOver) {
    result.failure = match.Check();
    result.finished = true;
    result.winnerSeat = match.Winner();
    result.rounds = match.Turn();
    const std::vector<Decision>& taken = match.Decisions();
    if (keepHistories && result.winnerSeat == 0 && !taken.empty() && taken.back().kind == DecisionKind::kEndBuys)
      result.historyBeforeEnd = MatchHistory::Write(match, taken.size() - 1);
  } else {
    result.rounds = roundLimit;
  }
  for (int s = 0; s < match.SeatCount(); ++s) {
    const SeatState& p = match.Seat(s);
    result.victoryPoints.push_back(p.points);
    result.cardsOwned.push_back(p.owned);
    CardsByKind owned{};
    for (const auto* zone : {&p.deck, &p.hand, &p.playArea, &p.discard})
      for (const int8_t id : *zone) ++owned[static_cast<size_t>(id)];
    result.ownedByKind.push_back(owned);
  }
  return result;
}
