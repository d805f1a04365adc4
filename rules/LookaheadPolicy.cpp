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
    seats.emplace_back(profiles[s], MixSeed(dealing + static_cast<uint32_t>(s)));
    seats.back().CatchUp(match.Seat(static_cast<int>(s)));
  }
  const int lastRound = match.Turn() + budget.roundsAhead;
  while (match.Phase() != MatchPhase::kOver && match.Turn() <= lastRound)
    seats[static_cast<size_t>(match.Current())].Act(match);
  if (match.Phase() == MatchPhase::kOver) return match.Winner() == self ? 1.0 : 0.0;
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
      return std::max(0, mine.ChooseTarget(match, options));
    case Ask::kNothing:
      break;
  }
  return -1;
}

int LookaheadPolicy::Choose(const MatchModel& match) {
  std::vector<int> options;
  const bool mayPass = Options(match, options);
  const int choices = static_cast<int>(options.size()) + (mayPass ? 1 : 0);
  if (choices <= 1) return options.empty() ? -1 : 0;
  // The same dealings for every choice.
  const int perChoice = std::max(budget.leastPerChoice, budget.rollouts / choices);
  std::vector<uint32_t> dealings(static_cast<size_t>(perChoice));
  for (uint32_t& d : dealings) d = static_cast<uint32_t>(random.Next());
  const int own = ListsChoice(match, options, static_cast<uint32_t>(random.Next()));
  int best = -1;
  double bestScore = -1;
  double ownScore = 0;
  for (int k = mayPass ? -1 : 0; k < static_cast<int>(options.size()); ++k) {
    double score = 0;
    for (const uint32_t dealing : dealings) {
      MatchModel copy = match;
      copy.SetRecording(false);
      ChanceGenerator deal;
      deal.state = dealing;
      copy.Determinize(self, deal);
      Apply(copy, options, k);
      score += PlayOn(copy, dealing);
    }
    if (k == own) ownScore = score;
    // Ties go to the earlier choice: the pass, then the options in the match's order.
    if (score > bestScore) {
      bestScore = score;
      best = k;
    }
  }
  return bestScore - ownScore > budget.margin * perChoice ? best : own;
}

Decider::Taken LookaheadPolicy::Act(MatchModel& match) {
  Taken taken;
  taken.ask = match.Awaiting();
  std::vector<int> options;
  Options(match, options);
  taken.card = Apply(match, options, Choose(match));
  return taken;
}
