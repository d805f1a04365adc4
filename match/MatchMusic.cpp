/*
 * Makes the track's name from GetRand(2), which gives 0, 1 or 2, plus 1.
 */
#include "match/MatchMusic.h"

#include "platform/Kit.h"

std::string MatchMusic() { return "bgm_" + std::to_string(1 + GetRand(2)); }
