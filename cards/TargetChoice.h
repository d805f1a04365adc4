#pragma once

#include <vector>

#include "match/Kartova_Board.h"

// Every player of the board but the owner, in turn order: whom an obstruction may target. Fills
// a list the caller keeps, emptied first, so that asking again every frame reuses its storage.
void OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner, std::vector<Kartova_Player*>& out);
