// The card invariants of a match, checked between turns: every card object stands in exactly
// one list (the supply or one zone of one player), and each player's cardCount equals the cards
// in its four zones.
#pragma once

#include <string>
#include <vector>

class Kartova_Board;

class CardAudit {
 public:
  // Empty when the board keeps both invariants, otherwise what is wrong, in one line.
  std::string Check(const Kartova_Board& board);

 private:
  // A card seen with the list it stands in (-1 the supply, else seat * 4 + zone).
  struct Slot {
    const void* card = nullptr;
    int place = 0;
  };
  // Kept between checks so that a check allocates nothing once it has seen a full table.
  std::vector<Slot> seen;
};
