#include "CardAudit.h"

#include <algorithm>

#include "match/Kartova_Board.h"

namespace {

constexpr int kSupplyKinds = 16;
constexpr int kZones = 4;
constexpr const char* kZoneNames[kZones] = {"deck", "hand", "play area", "discard pile"};

std::string ListName(const int place) {
  if (place < 0) return "the supply";
  return "seat " + std::to_string(place / kZones) + "'s " + kZoneNames[place % kZones];
}

}  // namespace

std::string CardAudit::Check(const Kartova_Board& board) {
  seen.clear();
  if (board.supply.Count() != kSupplyKinds)
    return "the supply holds " + std::to_string(board.supply.Count()) + " cards instead of 16";
  for (const auto& card : board.supply.Entries()) seen.emplace_back(card.get(), -1);
  const auto& players = board.players.players;
  for (size_t seat = 0; seat < players.size(); ++seat) {
    Kartova_Player& p = *players[seat];
    int owned = 0;
    for (int zone = kZoneDeck; zone <= kZoneDiscard; ++zone) {
      const Kartova_CardList& list = p.Zone(static_cast<ZoneLayout>(zone));
      const int place = static_cast<int>(seat) * kZones + zone;
      for (const auto& card : list.Entries()) {
        if (card == nullptr) return ListName(place) + " holds an empty entry";
        seen.emplace_back(card.get(), place);
      }
      owned += list.Count();
    }
    if (owned != p.cardCount)
      return "seat " + std::to_string(seat) + " has " + std::to_string(owned) + " cards in its zones but its cardCount is " +
             std::to_string(p.cardCount);
  }
  // A card in two lists shows up twice among all the lists' entries.
  std::sort(seen.begin(), seen.end());
  const auto twice = std::adjacent_find(seen.begin(), seen.end(),
                                        [](const auto& a, const auto& b) { return a.first == b.first; });
  if (twice != seen.end())
    return "one card object stands in two lists: " + ListName(twice->second) + " and " + ListName((twice + 1)->second);
  return "";
}
