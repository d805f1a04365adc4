/*
 * The list borrows the board's players, told apart by address, not by content.
 */
#include "cards/TargetChoice.h"

void OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner, std::vector<Kartova_Player*>& out) {
  out.clear();
  for (const auto& p : board.players.players)
    if (p.get() != owner) out.push_back(p.get());
}
