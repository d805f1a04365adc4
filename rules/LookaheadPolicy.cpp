/*
 * Decides by playing the match out: Act lists the options, Choose scores them, and Apply carries
 * out the pick with the same code that serves the trial copies. Score deals a copy anew, makes one
 * choice on it and lets PlayOn continue with a list-following policy in every seat, while
 * ListsChoice supplies the choice the others have to beat. Choose alone draws from the seat's
 * generator, so a result depends on that generator's state as well as on the match.
 */
#include "rules/LookaheadPolicy.h"

#include <algorithm>
#include <utility>

#include "rules/RivalPolicy.h"

LookaheadPolicy::LookaheadPolicy(const int seat, std::vector<AiProfile> seats, const uint32_t seed)
    : LookaheadPolicy(seat, std::move(seats), seed, Budget{}) {}

LookaheadPolicy::LookaheadPolicy(const int seat, std::vector<AiProfile> seats, const uint32_t seed, const Budget b)
    : self(seat), profiles(std::move(seats)), budget(b) {
  random.state = seed;
}

bool LookaheadPolicy::Options(const MatchModel& match, std::vector<int>& out) {
  switch (match.Awaiting()) {
    case Ask::kAction:
      match.ActionOptions(out);
      return true;
    case Ask::kBuy:
      match.BuyOptions(out);
      return true;
    case Ask::kUpgrade:
      match.UpgradeOptions(out);
      return true;
    case Ask::kTarget:
      match.TargetOptions(out);
      return false;
    case Ask::kNothing:
      break;
  }
  out.clear();
  return false;
}

// k indexes options, so options must come from this match as it stands. The card is read from the
// hand before the match is told, since playing or trading it takes it out of there.
int LookaheadPolicy::Apply(MatchModel& match, const std::vector<int>& options, const int k) {
  const int option = k < 0 ? -1 : options[static_cast<size_t>(k)];
  const SeatState& me = match.Seat(match.Current());
  switch (match.Awaiting()) {
    case Ask::kAction: {
      if (option < 0) {
        match.EndActions();
        return -1;
      }
      const int card = me.hand[static_cast<size_t>(option)];
      match.PlayAction(option);
      return card;
    }
    case Ask::kBuy:
      if (option < 0) match.EndBuys();
      else match.Buy(option);
      return option;
    case Ask::kUpgrade: {
      const int card = option < 0 ? -1 : me.hand[static_cast<size_t>(option)];
      match.ChooseUpgrade(option);
      return card;
    }
    case Ask::kTarget:
      match.ChooseTarget(option);
      return -1;
    case Ask::kNothing:
      break;
  }
  return -1;
}

double LookaheadPolicy::PlayOn(MatchModel& match, const uint32_t dealing) const {
  std::vector<RivalPolicy> seats;
  seats.reserve(profiles.size());
  for (size_t s = 0; s < profiles.size(); ++s) {
    // Adding the seat number gives each policy its own chances, while one dealing still gives the
    // same chances to every choice tried on it.
    seats.emplace_back(profiles[s], MixSeed(dealing + static_cast<uint32_t>(s)));
    seats.back().CatchUp(match.Seat(static_cast<int>(s)));
  }
  const int lastRound = match.Turn() + budget.roundsAhead;
  while (match.Phase() != MatchPhase::kOver && match.Turn() <= lastRound)
    seats[static_cast<size_t>(match.Current())].Act(match);
  if (match.Phase() == MatchPhase::kOver) return match.Winner() == self ? 1.0 : 0.0;
  // Starting from 1 avoids a division by zero when nobody has points. An unfinished copy earns the
  // leader half a win: 12 points against a leader's 24 count 0.25.
  int most = 1;
  for (int s = 0; s < match.SeatCount(); ++s) most = std::max(most, match.Seat(s).points);
  return 0.5 * match.Seat(self).points / most;
}

int LookaheadPolicy::ListsChoice(const MatchModel& match, const std::vector<int>& options, const uint32_t dealing) const {
  RivalPolicy mine(profiles[static_cast<size_t>(self)], MixSeed(dealing));
  mine.CatchUp(match.Seat(self));
  switch (match.Awaiting()) {
    case Ask::kAction:
      return mine.ChooseAction(match, options);
    case Ask::kBuy:
      return mine.ChooseBuy(match, options);
    case Ask::kUpgrade:
      return mine.ChooseUpgrade(match, options);
    case Ask::kTarget:
      // A target cannot be passed, so an answer of -1 becomes the first option.
      return std::max(0, mine.ChooseTarget(match, options));
    case Ask::kNothing:
      break;
  }
  return -1;
}

double LookaheadPolicy::Score(const MatchModel& match, const std::vector<int>& options, const int k,
                              const uint32_t dealing) const {
  MatchModel copy = match;
  copy.SetRecording(false);
  ChanceGenerator deal;
  deal.state = dealing;
  // Dealt anew before the choice is applied, so that cards the choice draws come from the new
  // order and not from the real deck.
  copy.Determinize(self, deal);
  Apply(copy, options, k);
  return PlayOn(copy, dealing);
}

int LookaheadPolicy::Choose(const MatchModel& match) {
  std::vector<int> options;
  const bool mayPass = Options(match, options);
  const int choices = static_cast<int>(options.size()) + (mayPass ? 1 : 0);
  // A forced decision is answered without drawing from the generator: -1 when only the pass is
  // left, 0 for a single option that must be taken.
  if (choices <= 1) return options.empty() ? -1 : 0;
  const int own = ListsChoice(match, options, static_cast<uint32_t>(random.Next()));
  // Sequential halving: every round plays the surviving choices on fresh dealings, the same
  // dealings for each, and keeps the better half; its lists' own choice always stays, so the
  // last comparison is made on every dealing either has seen.
  struct Tried {
    int k;
    double total = 0;
  };
  std::vector<Tried> alive;
  for (int k = mayPass ? -1 : 0; k < static_cast<int>(options.size()); ++k) alive.push_back({k});
  int rounds = 1;
  while ((1 << rounds) < choices) ++rounds;
  // With 6 choices there are 3 rounds of 533 copies: 88 dealings for each of 6 choices, then 177
  // for each of 3, then 266 for each of the last 2.
  const int perRound = budget.rollouts / rounds;
  const auto better = [](const Tried& a, const Tried& b) { return a.total > b.total; };
  int played = 0;
  for (int round = 0; round < rounds && alive.size() > 1; ++round) {
    const int dealings = std::max(budget.leastPerChoice, perRound / static_cast<int>(alive.size()));
    for (int d = 0; d < dealings; ++d) {
      const uint32_t dealing = static_cast<uint32_t>(random.Next());
      for (Tried& t : alive) {
        t.total += Score(match, options, t.k, dealing);
      }
    }
    played += dealings;
    // Ties go to the earlier choice: the pass, then the options in the match's order.
    std::stable_sort(alive.begin(), alive.end(), better);
    // At least two stay, which leaves room for both the best choice and the lists' own.
    const size_t keep = std::max<size_t>(2, (alive.size() + 1) / 2);
    if (keep >= alive.size()) continue;
    const bool ownKept = std::any_of(alive.begin(), alive.begin() + static_cast<long>(keep), [own](const Tried& t) { return t.k == own; });
    if (!ownKept) {
      const auto ownAt = std::find_if(alive.begin(), alive.end(), [own](const Tried& t) { return t.k == own; });
      // The lists' own choice takes the place of the weakest one kept; the sort after it puts the
      // best in front again.
      std::iter_swap(alive.begin() + static_cast<long>(keep) - 1, ownAt);
      std::stable_sort(alive.begin(), alive.begin() + static_cast<long>(keep), better);
    }
    alive.resize(keep);
  }
  const Tried& best = alive.front();
  if (best.k == own) return own;
  const double ownTotal = std::find_if(alive.begin(), alive.end(), [own](const Tried& t) { return t.k == own; })->total;
  // Both totals cover the same dealings, so the margin grows with their number: after 531 dealings
  // another choice must lead by more than 26.55 wins.
  return best.total - ownTotal > budget.margin * played ? best.k : own;
}

Decider::Taken LookaheadPolicy::Act(MatchModel& match) {
  Taken taken;
  taken.ask = match.Awaiting();
  std::vector<int> options;
  Options(match, options);
  taken.card = Apply(match, options, Choose(match));
  return taken;
}
