#include "rules/AiRule.h"

#include <iterator>

#include "rules/AiProfile.h"

namespace {

// FINISH: a victory card that brings it to 30 points this turn is bought before the list.
// GREEN,N: from N points on (this turn's purchases counted), the affordable victory card worth
// most is bought before the list. LEADER: its obstructions choose the player with the most
// points (the first of them in turn order) instead of one at random.
// READ: it weighs its deck and the race (rules/RivalPolicy.h). RACE,N: once any player has N
// points (this turn's purchases counted), the affordable victory card worth most comes first.
// TERMINALS,N: a reader keeps to one terminal action per N cards it owns, beyond those its
// extra actions pay for. LATE,N: moving last in the turn order, it greens N points later: a
// turn behind in every round, it needs a deck that outpaces the others more than they need one.
// HOLD,N: moving last, a reader buys no victory card off its shopping list in the first N
// rounds (FINISH, GREEN and RACE still buy them): the same reason, for a list that greens by its
// entries rather than by GREEN.
constexpr AiRuleSpec kRules[] = {
    {"FINISH", false, 0, 0, [](AiProfile& p, int) { p.finish = true; }},
    {"GREEN", true, 0, 99, [](AiProfile& p, const int points) { p.greenFrom = points; }},
    {"LEADER", false, 0, 0, [](AiProfile& p, int) { p.targetLeader = true; }},
    {"READ", false, 0, 0, [](AiProfile& p, int) { p.reads = true; }},
    {"RACE", true, 0, 99, [](AiProfile& p, const int points) { p.raceFrom = points; }},
    {"TERMINALS", true, 1, 99, [](AiProfile& p, const int cards) { p.cardsPerTerminal = cards; }},
    {"LATE", true, 0, 99, [](AiProfile& p, const int points) { p.lateBy = points; }},
    {"HOLD", true, 0, 99, [](AiProfile& p, const int rounds) { p.holdRounds = rounds; }},
};

}  // namespace

const AiRuleSpec* FindAiRule(const std::string& word) {
  for (const AiRuleSpec& rule : kRules)
    if (word == rule.word) return &rule;
  return nullptr;
}
