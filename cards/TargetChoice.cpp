#include "cards/TargetChoice.h"

std::vector<Kartova_Player*> OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner) {
  std::vector<Kartova_Player*> others;
  for (const auto& p : board.players.players)
    if (p.get() != owner) others.push_back(p.get());
  return others;
}

std::vector<Kartova_Card*> HandCards(const Kartova_Player& victim, const int type) {
  std::vector<Kartova_Card*> cards;
  for (const auto& card : victim.hand.Entries())
    if (type < 0 || card->record.type == type) cards.push_back(card.get());
  return cards;
}
