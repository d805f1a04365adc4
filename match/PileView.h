// What lies in a deck or discard pile, shown while the cursor rests on it: for the human's own
// piles the cards grouped by kind with counts (the deck sorted by kind, so its order stays
// hidden); for a rival's piles only how many cards there are.
#pragma once

#include <array>

#include "match/Kartova_Board.h"

class PileView {
 public:
  // The card kinds counted one by one; ids beyond them are counted in the total only.
  static constexpr int kKinds = 16;

  // Finds the pile under the cursor among the zones on show and counts it; nothing while the
  // match table is not up.
  void Update(const Kartova_Board& board, bool available);
  // The panel beside the pile, if the cursor rests on one.
  void Draw() const;

  // The pile's owner this frame, or nullptr when the cursor is on no pile.
  const Kartova_Player* Owner() const { return owner; }
  ZoneLayout Zone() const { return zone; }
  int Total() const { return total; }
  // How many cards of a kind the pile holds; shown only for the human's own piles.
  int CountOf(int id) const { return id >= 0 && id < kKinds ? counts[static_cast<size_t>(id)] : 0; }
  bool ShowsKinds() const { return owner != nullptr && owner->isHuman; }

 private:
  const Kartova_Player* owner = nullptr;  // not owned; valid for the frame it was found in
  ZoneLayout zone = kZoneDeck;
  int total = 0;
  std::array<int, kKinds> counts{};
};
