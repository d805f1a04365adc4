// Private to platform/: the run's log. Every line the game tells on standard error is also kept
// in a file that a player can attach to a report, the previous run's beside it. Only the game
// starts one (StartRunLog in Kit.h); tests and tools never do, so their lines go to stderr only.
#pragma once

#include <string>

// Appends line (ending in a newline) to the log when one was started; a line that cannot be
// written is dropped, the run goes on.
void WriteRunLog(const std::string& line);
