#include "cards/Kartova_CardEffect_RankDraw.h"

#include "cards/Kartova_Event_CardDraw.h"

void Kartova_CardEffect_RankDraw::Resolve() {
  int place = 1;
  for (const auto& p : board->players.players)
    if (p->victoryPoints > owner->victoryPoints) ++place;
  owner->resource += place;
  events.Push(std::make_unique<Kartova_Event_CardDraw>(owner, place, board));
  step = &Kartova_CardEffect_RankDraw::Finished;
}
