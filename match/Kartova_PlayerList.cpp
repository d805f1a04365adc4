/*
 * Draws the seats in list order and ties turnScore to turn by pointer, so a new turn number shows
 * at the next Draw without being passed on.
 */
#include "match/Kartova_PlayerList.h"

Kartova_PlayerList::Kartova_PlayerList() {
  turnScore.value = &turn;
  turnScore.SetDigitImages("ic_t");
  turnScore.digits = 2;
  turnScore.digitGap = 1;
  turnScore.pos = {6, 12};
}

Kartova_PlayerList::~Kartova_PlayerList() { Clear(); }

int Kartova_PlayerList::Draw() {
  for (const auto& p : players) p->Draw();
  turnScore.Draw();
  return 0;
}

Kartova_Player* Kartova_PlayerList::CurrentPlayer() const {
  // Also covers the emptied list, where current is 0 and so is Count().
  if (current < 0 || current >= Count()) return nullptr;
  return players[static_cast<size_t>(current)].get();
}

void Kartova_PlayerList::Clear() {
  while (!players.empty()) players.pop_back();
  turn = 1;
  current = 0;
}
