#include "rules/RivalPolicy.h"

RivalPolicy::RivalPolicy(const AiProfile& profile, const uint32_t seed)
    : actList(profile.actList), buyList(profile.buyList), rules(profile) {
  random.state = seed;
}

int RivalPolicy::ChooseAtRandom(const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  return random.Below(static_cast<int>(choices.size()));
}

int RivalPolicy::ChooseAction(const MatchModel& match, const std::vector<int>& choices) {
  const SeatState& me = match.Seat(match.Current());
  for (const int id : actList)
    for (size_t i = 0; i < choices.size(); ++i)
      if (me.hand[static_cast<size_t>(choices[i])] == id) return static_cast<int>(i);
  return kPass;  // nothing it wants to play: the action phase ends
}

int RivalPolicy::FromList(const std::vector<int>& choiceKinds) {
  for (auto entry = buyList.begin(); entry != buyList.end(); ++entry)
    for (size_t i = 0; i < choiceKinds.size(); ++i)
      if (choiceKinds[i] == *entry) {
        buyList.erase(entry);  // an entry is used up once it was taken
        return static_cast<int>(i);
      }
  return kPass;
}

int RivalPolicy::RuleBuy(const MatchModel& match, const std::vector<int>& choices) const {
  if (!rules.finish && rules.greenFrom < 0) return kPass;
  const SeatState& me = match.Seat(match.Current());
  // Points count at the end of the buy phase; the cards bought so far this turn lie in the play
  // area until then.
  int points = me.points;
  for (const int8_t bought : me.playArea)
    if (match.Card(bought).type == kCardVictory) points += match.Card(bought).victory;
  int cheapestWinner = kPass;
  int worthMost = kPass;
  for (size_t i = 0; i < choices.size(); ++i) {
    const CardRecord& c = match.Card(choices[i]);
    if (c.type != kCardVictory) continue;
    if (points + c.victory >= MatchModel::kWinningPoints &&
        (cheapestWinner == kPass || c.cost < match.Card(choices[static_cast<size_t>(cheapestWinner)]).cost))
      cheapestWinner = static_cast<int>(i);
    if (worthMost == kPass || c.victory > match.Card(choices[static_cast<size_t>(worthMost)]).victory)
      worthMost = static_cast<int>(i);
  }
  if (rules.finish && cheapestWinner != kPass) return cheapestWinner;
  if (rules.greenFrom >= 0 && points >= rules.greenFrom) return worthMost;
  return kPass;
}

int RivalPolicy::ChooseBuy(const MatchModel& match, const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  const int ruled = RuleBuy(match, choices);
  if (ruled != kPass) return ruled;
  return FromList(choices);
}

int RivalPolicy::ChooseUpgrade(const MatchModel& match, const std::vector<int>& choices) {
  // The shopping list names the resource kinds it would give up, as it names what it buys.
  const SeatState& me = match.Seat(match.Current());
  kinds.clear();
  for (const int index : choices) kinds.push_back(me.hand[static_cast<size_t>(index)]);
  return FromList(kinds);
}

int RivalPolicy::ChooseTarget(const MatchModel& match, const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  if (rules.targetLeader) {
    // The player with the most points, the first of them in turn order.
    int best = 0;
    for (size_t i = 1; i < choices.size(); ++i)
      if (match.Seat(choices[i]).points > match.Seat(choices[static_cast<size_t>(best)]).points) best = static_cast<int>(i);
    return best;
  }
  return ChooseAtRandom(choices);
}

Decider::Taken RivalPolicy::Act(MatchModel& match) {
  Taken taken;
  taken.ask = match.Awaiting();
  const SeatState& me = match.Seat(match.Current());
  switch (taken.ask) {
    case Ask::kAction: {
      match.ActionOptions(options);
      const int k = ChooseAction(match, options);
      if (k == kPass) {
        match.EndActions();
      } else {
        taken.card = me.hand[static_cast<size_t>(options[static_cast<size_t>(k)])];
        match.PlayAction(options[static_cast<size_t>(k)]);
      }
      break;
    }
    case Ask::kBuy: {
      match.BuyOptions(options);
      const int k = ChooseBuy(match, options);
      if (k == kPass) {
        match.EndBuys();
      } else {
        taken.card = options[static_cast<size_t>(k)];
        match.Buy(taken.card);
      }
      break;
    }
    case Ask::kUpgrade: {
      match.UpgradeOptions(options);
      const int k = ChooseUpgrade(match, options);
      if (k != kPass) taken.card = me.hand[static_cast<size_t>(options[static_cast<size_t>(k)])];
      match.ChooseUpgrade(k == kPass ? -1 : options[static_cast<size_t>(k)]);
      break;
    }
    case Ask::kTarget: {
      match.TargetOptions(options);
      const int k = ChooseTarget(match, options);
      // Asked only when there is somebody to aim at.
      match.ChooseTarget(options[static_cast<size_t>(k == kPass ? 0 : k)]);
      break;
    }
    case Ask::kNothing:
      break;
  }
  return taken;
}

void RivalPolicy::CatchUp(const SeatState& seat) {
  int owned[CardSet::kKinds] = {};
  for (const auto* zone : {&seat.deck, &seat.hand, &seat.playArea, &seat.discard})
    for (const int8_t id : *zone) ++owned[id];
  owned[0] -= MatchModel::kStartingResources;
  owned[3] -= MatchModel::kStartingVictories;
  for (auto entry = buyList.begin(); entry != buyList.end();) {
    if (*entry >= 0 && *entry < CardSet::kKinds && owned[*entry] > 0) {
      --owned[*entry];
      entry = buyList.erase(entry);
    } else {
      ++entry;
    }
  }
}
