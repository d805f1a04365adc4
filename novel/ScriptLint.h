// The mistakes in a script that the game can see for itself: what a writer's reload refuses,
// keeping the script that ran before, and what the script checker reports as errors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "novel/Script.h"

struct ScriptProblem {
  int line = 0;
  int column = 0;
  std::string message;  // in the script's own bytes (Shift-JIS)
};

// Whether a storage value names a script, and whether that script has a label; given by the
// caller, who knows where scripts come from.
struct ScriptLookup {
  std::function<const Script*(const std::string& storage)> find;
};

// A tag not closed on its line or with a quote left open, an empty or unknown tag, an attribute
// name the tag does not have or that has no value, a number that is not one, and a jump, choice
// or right-click jump to a label or script that lookup cannot find. self stands for an empty
// storage. In command order.
std::vector<ScriptProblem> FindScriptProblems(const Script& self, const ScriptLookup& lookup);
