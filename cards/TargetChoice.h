#pragma once

#include <vector>

#include "match/Kartova_Board.h"

// Every player of the board but the owner, in turn order: whom an obstruction may target.
std::vector<Kartova_Player*> OtherPlayers(const Kartova_Board& board, const Kartova_Player* owner);
// The victim's hand, or only its cards of one type (type -1 for all).
std::vector<Kartova_Card*> HandCards(const Kartova_Player& victim, int type);
