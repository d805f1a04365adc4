// One decision of a match as a plain value: what every seat's choice comes down to, so that a
// match is its seed and its decisions, kept, checked and played again.
#pragma once

#include <cstdint>

enum class DecisionKind : uint8_t {
  kPlay,        // plays hand[value], an action card
  kEndActions,  // ends the action phase
  kBuy,         // buys a card of kind value
  kUndoBuy,     // takes back the last purchase
  kEndBuys,     // ends the buy phase
  kTarget,      // aims the obstruction being resolved at seat value
  kUpgrade,     // trades hand[value] for the next better resource kind; -1 trades nothing
};

struct Decision {
  DecisionKind kind = DecisionKind::kEndActions;
  int value = -1;
  bool operator==(const Decision&) const = default;
};
