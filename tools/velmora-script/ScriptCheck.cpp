/*
 * Runs the folder-wide checks once, then the checks of each file, gathering a file's findings in a
 * list of its own so that they can be sorted before joining the result.
 */
#include "ScriptCheck.h"

#include <algorithm>

#include "match/RivalLines.h"

Findings CheckScripts(const ScriptFolder& folder, TextMeasure* measure) {
  Findings all;
  CheckRequired(folder, all);
  Findings unused;
  CheckUnusedLabels(folder, unused);
  for (const ScriptFile& file : folder.files) {
    Findings found;
    CheckText(file, found);
    CheckBrackets(file, found);
    CheckTags(file, found);
    if (measure != nullptr) CheckWidths(file, *measure, found);
    for (const Finding& f : unused)
      if (f.shown == file.shown) found.push_back(f);
    CheckTargets(folder, file, found);
    CheckFlow(file, found);
    if (file.storage == RivalLines::kScript) CheckRivalLines(folder, measure, found);
    // Stable, so findings at the same place keep the order in which the checks ran.
    std::stable_sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.line != b.line ? a.line < b.line : a.column < b.column; });
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}
