// The music of a match under way.
#pragma once

#include <string>

// One of the three match tracks, "bgm_1" to "bgm_3", drawn with the kit's GetRand: one draw.
std::string MatchMusic();
