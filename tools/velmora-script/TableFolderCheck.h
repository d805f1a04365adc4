// The card and rival tables checked beside a script folder: DIR/../data/cd.csv and ai.csv,
// each when it is there.
#pragma once

#include <string>

#include "ScriptCheck.h"

// Appends the findings of both tables (cards first) to out.
void CheckTablesBeside(const std::string& scriptDir, Findings& out);
