// How often the rivals speak at the table: a player setting.
#pragma once

enum class RivalTalk : int { kOn = 0, kFewer = 1, kOff = 2 };
