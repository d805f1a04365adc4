#pragma once

#include <vector>

#include "match/Kartova_Board.h"

// Both fill a list the caller keeps, emptied first, so that asking again every frame while a
// player decides reuses its storage.

// Every player of the board but the owner, in turn order: whom an obstruction may target.
void OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner, std::vector<Kartova_Player*>& out);
// The victim's hand, or only its cards of one type (type -1 for all).
void HandCards(const Kartova_Player& victim, int type, std::vector<Kartova_Card*>& out);
