#pragma once

#include <memory>

#include "app/SceneBase.h"
#include "match/Kartova_Board.h"

// The phase of id for the board, or nullptr for an id outside 0 to 7. Id 0 also makes a new
// board in place of the old one.
std::unique_ptr<SceneBase> CreatePhase(int id, std::unique_ptr<Kartova_Board>& board);
