#pragma once

#include <memory>

#include "cards/Kartova_EventBase.h"

class Kartova_Board;
class Kartova_Player;

// Plays "card_use" for the card just played, and the obstruction's own sound, then makes the
// effect event of cardId, or returns nullptr for a card without an effect.
std::unique_ptr<Kartova_EventBase> CreateCardEffect(Kartova_Board* board, int cardId, Kartova_Player* player);
