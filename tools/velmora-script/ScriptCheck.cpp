#include "ScriptCheck.h"

#include <algorithm>

Findings CheckScripts(const ScriptFolder& folder) {
  Findings all;
  CheckRequired(folder, all);
  for (const ScriptFile& file : folder.files) {
    Findings found;
    CheckText(file, found);
    CheckTags(file, found);
    CheckTargets(folder, file, found);
    CheckFlow(file, found);
    std::stable_sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}
