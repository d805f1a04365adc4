#pragma once

#include <memory>

#include "match/Kartova_Board.h"
#include "match/PhaseBase.h"

// The phase of id for the board, or nullptr for an id outside Ini to Reward. Ini also makes a
// new board in place of the old one.
std::unique_ptr<PhaseBase> CreatePhase(PhaseId id, std::unique_ptr<Kartova_Board>& board);
