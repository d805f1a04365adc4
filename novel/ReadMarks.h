#pragma once

#include "novel/ReadLog.h"

// The one log of the game, in the player's data folder; created on first use.
ReadLog& ReadMarks();
