#include "rules/RivalPolicy.h"

#include <algorithm>
#include <iterator>

namespace {

// A terminal action leaves no action to play another with.
bool Terminal(const CardRecord& card) { return card.type == kCardAction && card.actionCount == 0; }

// What a reader counts in the cards a seat owns, wherever they lie.
struct DeckReading {
  int cards = 0;
  int terminals = 0;
  int extraActions = 0;  // actions beyond the one each card played uses
};

DeckReading ReadDeck(const MatchModel& match, const SeatState& seat) {
  DeckReading r;
  for (const auto* zone : {&seat.deck, &seat.hand, &seat.playArea, &seat.discard})
    for (const int8_t id : *zone) {
      const CardRecord& c = match.Card(id);
      ++r.cards;
      if (Terminal(c)) ++r.terminals;
      if (c.type == kCardAction && c.actionCount > 1) r.extraActions += c.actionCount - 1;
    }
  return r;
}

// The last seat of the turn order plays each round a turn behind the others (LATE, HOLD).
bool MovesLast(const MatchModel& match) { return match.Current() == match.SeatCount() - 1; }

// A reader's default room: one terminal per this many cards.
constexpr int kCardsPerTerminal = 8;

}  // namespace

RivalPolicy::RivalPolicy(const AiProfile& profile, const uint32_t seed)
    : actList(profile.actList), buyList(profile.buyList), rules(profile) {
  random.state = seed;
}

int RivalPolicy::ChooseAtRandom(const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  return random.Below(static_cast<int>(choices.size()));
}

int RivalPolicy::ChooseAction(const MatchModel& match, const std::vector<int>& choices) {
  if (rules.reads) return ReadAction(match, choices);
  const SeatState& me = match.Seat(match.Current());
  for (const int id : actList)
    for (size_t i = 0; i < choices.size(); ++i)
      if (me.hand[static_cast<size_t>(choices[i])] == id) return static_cast<int>(i);
  return kPass;  // nothing it wants to play: the action phase ends
}

int RivalPolicy::ReadAction(const MatchModel& match, const std::vector<int>& choices) const {
  const SeatState& me = match.Seat(match.Current());
  // With one action left a terminal ends the phase: whatever gives an action back goes first.
  for (const bool keepsAnAction : {true, false})
    for (const int id : actList) {
      if (keepsAnAction && (me.actions > 1 || Terminal(match.Card(id)))) continue;
      for (size_t i = 0; i < choices.size(); ++i)
        if (me.hand[static_cast<size_t>(choices[i])] == id) return static_cast<int>(i);
    }
  return kPass;
}

int RivalPolicy::ReadBuy(const MatchModel& match, const std::vector<int>& choices) {
  const SeatState& me = match.Seat(match.Current());
  const DeckReading deck = ReadDeck(match, me);
  const int perTerminal = rules.cardsPerTerminal > 0 ? rules.cardsPerTerminal : kCardsPerTerminal;
  const int terminalRoom = std::max(1, deck.cards / perTerminal) + deck.extraActions;
  // Looked up once a decision: this runs in every look-ahead's every copy of the match.
  int optionOf[CardSet::kKinds];
  std::fill(std::begin(optionOf), std::end(optionOf), kPass);
  for (size_t i = choices.size(); i-- > 0;)
    if (choices[i] >= 0 && choices[i] < CardSet::kKinds) optionOf[choices[i]] = static_cast<int>(i);
  const auto offered = [&](const int kind) { return kind >= 0 && kind < CardSet::kKinds ? optionOf[kind] : kPass; };
  // The earliest entry it can afford and has room for; a resource entry gives way to the best
  // resource kind still on the list that it can afford.
  const bool holding = MovesLast(match) && match.Turn() <= rules.holdRounds;
  auto chosen = buyList.end();
  for (auto entry = buyList.begin(); entry != buyList.end(); ++entry) {
    if (offered(*entry) == kPass) continue;
    if (holding && match.Card(*entry).type == kCardVictory) continue;
    if (Terminal(match.Card(*entry)) && deck.terminals >= terminalRoom) continue;
    chosen = entry;
    break;
  }
  if (chosen != buyList.end() && match.Card(*chosen).type == kCardResource)
    for (auto entry = buyList.begin(); entry != buyList.end(); ++entry) {
      const CardRecord& c = match.Card(*entry);
      if (c.type != kCardResource || c.resource <= match.Card(*chosen).resource || offered(*entry) == kPass) continue;
      chosen = entry;
    }
  if (chosen != buyList.end()) {
    const int option = offered(*chosen);
    buyList.erase(chosen);
    return option;
  }
  // Nothing on the list fits: the best resource card it can afford keeps the deck growing.
  int best = kPass;
  for (size_t i = 0; i < choices.size(); ++i) {
    const CardRecord& c = match.Card(choices[i]);
    if (c.type == kCardResource && c.resource > 1 &&
        (best == kPass || c.resource > match.Card(choices[static_cast<size_t>(best)]).resource))
      best = static_cast<int>(i);
  }
  return best;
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
  if (!rules.finish && rules.greenFrom < 0 && rules.raceFrom < 0) return kPass;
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
  if (rules.greenFrom >= 0 && points >= rules.greenFrom + (MovesLast(match) ? rules.lateBy : 0)) return worthMost;
  if (rules.raceFrom >= 0) {
    int leading = points;
    for (int s = 0; s < match.SeatCount(); ++s) leading = std::max(leading, match.Seat(s).points);
    if (leading >= rules.raceFrom) return worthMost;
  }
  return kPass;
}

int RivalPolicy::ChooseBuy(const MatchModel& match, const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  const int ruled = RuleBuy(match, choices);
  if (ruled != kPass) return ruled;
  return rules.reads ? ReadBuy(match, choices) : FromList(choices);
}

int RivalPolicy::ChooseUpgrade(const MatchModel& match, const std::vector<int>& choices) {
  // The shopping list names the resource kinds it would give up, as it names what it buys.
  const SeatState& me = match.Seat(match.Current());
  if (rules.reads) {
    // The traded card's resources are lost for this turn: the cheapest goes.
    int cheapest = kPass;
    for (size_t i = 0; i < choices.size(); ++i)
      if (cheapest == kPass || match.Card(me.hand[static_cast<size_t>(choices[i])]).resource <
                                   match.Card(me.hand[static_cast<size_t>(choices[static_cast<size_t>(cheapest)])]).resource)
        cheapest = static_cast<int>(i);
    return cheapest;
  }
  kinds.clear();
  for (const int index : choices) kinds.push_back(me.hand[static_cast<size_t>(index)]);
  return FromList(kinds);
}

int RivalPolicy::ChooseTarget(const MatchModel& match, const std::vector<int>& choices) {
  if (choices.empty()) return kPass;
  if (rules.targetLeader || rules.reads) {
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
