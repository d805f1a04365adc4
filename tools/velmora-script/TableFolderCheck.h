// The card and rival tables checked beside a script folder: data/data/cd.csv and ai.csv of the
// scripts' data (DIR/../data/ for a named folder), each when it is there.
#pragma once

#include <string>

#include "ScriptCheck.h"
#include "ScriptFolder.h"

// Appends the findings of both tables (cards first) to out.
void CheckTablesBeside(const ScriptFolder& folder, Findings& out);
