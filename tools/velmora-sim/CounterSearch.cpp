#include "CounterSearch.h"

#include <algorithm>
#include <thread>

#include "MatchRunner.h"
#include "SimReport.h"
#include "rules/RuleRandom.h"

namespace {

constexpr int kActionKinds[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int kMoneyKinds[] = {1, 2, 5, 4};  // silver, gold, crown, basket: what a plan buys besides actions

// Wins of plan against every rival of the field, matches each, seeds from seed on; seats turn
// every match. A share of the work plays only the matches job, job + jobs, ... of each rival.
int Wins(const CardSet& cards, const std::vector<AiProfile>& field, const std::vector<SeatChoice>& seats,
         const AiProfile& plan, const int matches, const uint32_t seed, const int roundLimit, const int lookRollouts, const int job = 0,
         const int jobs = 1) {
  const MatchRunner runner(roundLimit, cards, lookRollouts);
  int wins = 0;
  for (size_t r = 0; r < field.size(); ++r) {
    const SeatChoice rival = r < seats.size() ? seats[r] : SeatChoice{};
    for (int i = job; i < matches; i += jobs) {
      const bool planFirst = i % 2 == 0;
      // The plan's seat follows its lists; the rival's seat decides as its level does.
      const std::vector<SeatChoice> seating =
          planFirst ? std::vector<SeatChoice>{SeatChoice{}, rival} : std::vector<SeatChoice>{rival, SeatChoice{}};
      const std::vector<AiProfile> profiles = planFirst ? std::vector<AiProfile>{plan, field[r]}
                                                        : std::vector<AiProfile>{field[r], plan};
      const MatchResult m = runner.Play(seating, profiles, seed + static_cast<uint32_t>(r * 1000003 + i));
      if (m.finished && m.winnerSeat == (planFirst ? 0 : 1)) ++wins;
    }
  }
  return wins;
}

// A neighbour of plan: one small change a player would try.
AiProfile Neighbour(const AiProfile& plan, ChanceGenerator& random) {
  AiProfile next = plan;
  std::vector<int>& buy = next.buyList;
  const auto anyAction = [&] { return kActionKinds[random.Below(10)]; };
  switch (random.Below(8)) {
    case 0: {  // one to three copies of an action card somewhere in the list
      const int kind = anyAction();
      const int copies = 1 + random.Below(3);
      const size_t at = buy.empty() ? 0 : static_cast<size_t>(random.Below(static_cast<int>(buy.size()) + 1));
      buy.insert(buy.begin() + static_cast<std::ptrdiff_t>(at), static_cast<size_t>(copies), kind);
      if (std::find(next.actList.begin(), next.actList.end(), kind) == next.actList.end()) next.actList.push_back(kind);
      break;
    }
    case 1:  // an entry goes
      if (!buy.empty()) buy.erase(buy.begin() + random.Below(static_cast<int>(buy.size())));
      break;
    case 2: {  // an entry moves
      if (buy.size() < 2) break;
      const int from = random.Below(static_cast<int>(buy.size()));
      const int kind = buy[static_cast<size_t>(from)];
      buy.erase(buy.begin() + from);
      buy.insert(buy.begin() + random.Below(static_cast<int>(buy.size()) + 1), kind);
      break;
    }
    case 3: {  // more of a money or victory kind
      const int kind = kMoneyKinds[random.Below(4)];
      buy.insert(buy.begin() + random.Below(static_cast<int>(buy.size()) + 1), kind);
      break;
    }
    case 4:  // when to start buying points
      next.greenFrom = random.Below(4) == 0 ? -1 : 8 + random.Below(21);
      break;
    case 5:
      next.finish = !next.finish;
      break;
    case 6:
      next.targetLeader = !next.targetLeader;
      break;
    case 7:  // which action it plays first
      if (next.actList.size() >= 2) std::swap(next.actList[0], next.actList[static_cast<size_t>(random.Below(static_cast<int>(next.actList.size())))]);
      break;
  }
  // Actions it never buys need no place in its action list, but one it buys must have one.
  for (const int kind : buy)
    if (kind >= 6 && std::find(next.actList.begin(), next.actList.end(), kind) == next.actList.end())
      next.actList.push_back(kind);
  return next;
}

std::string Joined(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

}  // namespace

std::string PlanLines(const AiProfile& plan, const int level) {
  const std::string key = "9," + std::to_string(level) + ",";
  std::string lines = key + "BUY," + Joined(plan.buyList) + "\n";
  if (!plan.actList.empty()) lines += key + "ACT," + Joined(plan.actList) + "\n";
  if (plan.finish) lines += key + "FINISH\n";
  if (plan.greenFrom >= 0) lines += key + "GREEN," + std::to_string(plan.greenFrom) + "\n";
  if (plan.targetLeader) lines += key + "LEADER\n";
  if (plan.reads) lines += key + "READ\n";
  if (plan.raceFrom >= 0) lines += key + "RACE," + std::to_string(plan.raceFrom) + "\n";
  if (plan.cardsPerTerminal > 0) lines += key + "TERMINALS," + std::to_string(plan.cardsPerTerminal) + "\n";
  if (plan.lateBy > 0) lines += key + "LATE," + std::to_string(plan.lateBy) + "\n";
  if (plan.holdRounds > 0) lines += key + "HOLD," + std::to_string(plan.holdRounds) + "\n";
  return lines;
}

SearchResult CounterSearch(const CardSet& cards, const std::vector<AiProfile>& field, const AiProfile& start,
                           const SearchOptions& o) {
  SearchResult result;
  ChanceGenerator random;
  random.state = MixSeed(o.seed);
  AiProfile best = start;
  // Every plan of the search is judged on the same seeds, so a step compares plans, not luck.
  int bestWins = Wins(cards, field, o.seats, best, o.matches, o.seed, o.roundLimit, o.searchRollouts);
  const int judged = o.matches * static_cast<int>(field.size());
  for (int step = 1; step <= o.steps; ++step) {
    std::vector<AiProfile> tried;
    for (int k = 0; k < o.neighbours; ++k) tried.push_back(Neighbour(best, random));
    std::vector<int> wins(tried.size(), 0);
    std::vector<std::thread> workers;
    const auto judge = [&](const int job) {
      for (size_t k = static_cast<size_t>(job); k < tried.size(); k += static_cast<size_t>(o.jobs))
        wins[k] = Wins(cards, field, o.seats, tried[k], o.matches, o.seed, o.roundLimit, o.searchRollouts);
    };
    for (int job = 1; job < o.jobs; ++job) workers.emplace_back(judge, job);
    judge(0);
    for (std::thread& w : workers) w.join();
    const size_t top = static_cast<size_t>(std::max_element(wins.begin(), wins.end()) - wins.begin());
    if (wins[top] <= bestWins) continue;
    best = tried[top];
    bestWins = wins[top];
    char line[64];
    std::snprintf(line, sizeof line, "step %2d: %5.1f%%  ", step, 100.0 * bestWins / judged);
    std::string text = line + PlanLines(best, 0);
    std::replace(text.begin(), text.end(), '\n', ' ');
    result.steps.push_back(text);
  }
  result.plan = best;
  // Measured again on seeds the search never saw.
  const uint32_t fresh = o.seed + 0x40000000u;
  result.played = o.confirm * static_cast<int>(field.size());
  // A look-ahead's matches are slow: the measure is shared among the threads too.
  std::vector<int> confirmed(static_cast<size_t>(o.jobs), 0);
  std::vector<std::thread> measures;
  const auto measure = [&](const int job) {
    confirmed[static_cast<size_t>(job)] = Wins(cards, field, o.seats, best, o.confirm, fresh, o.roundLimit, o.lookRollouts, job, o.jobs);
  };
  for (int job = 1; job < o.jobs; ++job) measures.emplace_back(measure, job);
  measure(0);
  for (std::thread& m : measures) m.join();
  for (const int w : confirmed) result.wins += w;
  const Interval interval = WilsonInterval(result.wins, result.played);
  result.share = static_cast<double>(result.wins) / result.played;
  result.low = interval.low;
  result.high = interval.high;
  return result;
}
