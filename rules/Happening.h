// What a match model records as it applies the rules: plain happenings, in order, that the table
// animates and tests compare. Each names the seat whose zones or counters changed and carries
// that seat's counters as they stand after it, so a view never works a rule out again.
#pragma once

#include <cstdint>

enum class HappeningKind : uint8_t {
  kDealt,        // a starting card went into the seat's deck
  kNewHand,      // the seat's actions, buys and resources were set for a new hand
  kShuffled,     // the seat's deck was shuffled
  kDrew,         // card went from the deck to the end of the hand
  kReshuffled,   // the whole discard pile (amount cards) became the deck; kShuffled follows
  kDrawDone,     // a draw of several cards ended (also when the cards ran out first)
  kTurnBegins,   // the seat's turn begins; amount is the turn number
  kPlayed,       // hand[index] went to the play area
  kEffectBegins, // the effect of card (played by seat) begins
  kTargeted,     // seat's obstruction card is aimed at other
  kLost,         // seat lost hand[index] to the discard pile, to other's obstruction card amount
  kSpared,       // seat had nothing to lose to other's obstruction card amount
  kTookResources,// seat took amount resources from other
  kGained,       // seat gained amount resources from its own card's effect
  kDiscarded,    // seat's own card sent hand[index], a victory card, to the discard pile
  kUpgraded,     // hand[index] left the game; amount (a kind, -1 for none) went to the discard pile
  kEffectEnds,   // the effect of card is over
  kActionsEnded, // the action phase ended: amount cards went from the play area to the discard pile
  kBought,       // card went from the supply to the end of the play area
  kBuyUndone,    // the last card of the play area went back to the supply
  kBuysEnded,    // the buy phase ended; the points bought (amount) are counted
  kTurnDiscarded,// the play area then the hand (amount cards) went to the discard pile
  kWon,          // seat won with amount points
};

// The counters of a seat: what its panel shows.
struct SeatCounters {
  int actions = 0;
  int buys = 0;
  int resource = 0;
  int points = 0;
  int owned = 0;  // cards in its four zones
  bool operator==(const SeatCounters&) const = default;
};

struct Happening {
  HappeningKind kind{};
  int8_t seat = -1;
  int8_t other = -1;  // the other seat concerned, or -1
  int16_t card = -1;  // the card kind concerned, or -1
  int16_t index = -1; // where the card stood in the zone it left, or -1
  int amount = 0;
  SeatCounters counters;
  bool operator==(const Happening&) const = default;
};
