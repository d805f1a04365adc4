/*
 * Walks through every card of a match and describes the first broken invariant it meets. Check
 * tests the size of the supply, enters the supply's cards in a hash set keyed by object address,
 * then goes through each seat's zones, looking for repeats and comparing totals. Each set entry
 * keeps the list its card was first seen in, so a message can name both places.
 */
#include "CardAudit.h"

#include <cstdint>

#include "match/Kartova_Board.h"

namespace {

constexpr int kSupplyKinds = 16;
constexpr int kZones = 4;
// In the order of the zone values, since place % kZones picks the name.
constexpr const char* kZoneNames[kZones] = {"deck", "hand", "play area", "discard pile"};

std::string ListName(const int place) {
  if (place < 0) return "the supply";
  // Place 6 is seat 6 / 4 = 1 and zone 6 % 4 = 2, the play area.
  return "seat " + std::to_string(place / kZones) + "'s " + kZoneNames[place % kZones];
}

}  // namespace

std::string CardAudit::Check(const Kartova_Board& board) {
  if (board.supply.Count() != kSupplyKinds)
    return "the supply holds " + std::to_string(board.supply.Count()) + " cards instead of 16";
  size_t cards = kSupplyKinds;
  for (const auto& p : board.players.players)
    for (int zone = kZoneDeck; zone <= kZoneDiscard; ++zone) cards += p->Zone(static_cast<ZoneLayout>(zone)).Count();
  // An open-addressed set of the card objects seen, at most a quarter full: a card in two
  // lists is found the second time it is inserted. Runs every turn, so it must stay cheap.
  size_t slots = 64;
  while (slots < cards * 4) slots *= 2;
  seen.assign(slots, Slot{});
  const auto insert = [&](const void* card, const int place) -> const Slot* {
    // The low address bits hardly differ between aligned objects, so they are dropped; the
    // multiplication spreads the rest.
    size_t i = (reinterpret_cast<uintptr_t>(card) >> 4) * 0x9E3779B97F4A7C15u >> 20 & (slots - 1);
    for (;; i = (i + 1) & (slots - 1)) {
      if (seen[i].card == card) return &seen[i];
      if (seen[i].card == nullptr) {
        seen[i] = Slot{card, place};
        return nullptr;
      }
    }
  };
  for (const auto& card : board.supply.Entries()) insert(card.get(), -1);
  const auto& players = board.players.players;
  for (size_t seat = 0; seat < players.size(); ++seat) {
    Kartova_Player& p = *players[seat];
    int owned = 0;
    for (int zone = kZoneDeck; zone <= kZoneDiscard; ++zone) {
      const Kartova_CardList& list = p.Zone(static_cast<ZoneLayout>(zone));
      const int place = static_cast<int>(seat) * kZones + zone;
      for (const auto& card : list.Entries()) {
        // Null marks a free slot, so insert would take an empty entry for a repeat.
        if (card == nullptr) return ListName(place) + " holds an empty entry";
        if (const Slot* twice = insert(card.get(), place))
          return "one card object stands in two lists: " + ListName(twice->place) + " and " + ListName(place);
      }
      owned += list.Count();
    }
    if (owned != p.cardCount)
      return "seat " + std::to_string(seat) + " has " + std::to_string(owned) + " cards in its zones but its cardCount is " +
             std::to_string(p.cardCount);
  }
  return "";
}
