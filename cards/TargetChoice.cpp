#include "cards/TargetChoice.h"

void OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner, std::vector<Kartova_Player*>& out) {
  out.clear();
  for (const auto& p : board.players.players)
    if (p.get() != owner) out.push_back(p.get());
}

void HandCards(const Kartova_Player& victim, const int type, std::vector<Kartova_Card*>& out) {
  out.clear();
  for (const auto& card : victim.hand.Entries())
    if (type < 0 || card->record.type == type) out.push_back(card.get());
}
