// The checks run over a folder of scripts. Each reports what the game would silently ignore or
// get stuck on, as findings with the file and line, in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "ScriptFolder.h"

struct Finding {
  std::string shown;  // the file as messages name it
  int line = 1;
  std::string message;
};
using Findings = std::vector<Finding>;

// Bytes that are not valid Shift-JIS, and lines the game reads in pieces (longer than 511 bytes
// between CR LF line ends).
void CheckText(const ScriptFile& file, Findings& out);
// Unknown tags, attribute names a tag does not have, and attribute names with no value.
void CheckTags(const ScriptFile& file, Findings& out);
// Jump, choice and right-click targets naming a missing script or label; pictures and sounds
// with no file under data/.
void CheckTargets(const ScriptFolder& folder, const ScriptFile& file, Findings& out);
// An "if" with no "endif" after it, and a script that can run past its last command without
// "end" (every host waits for "end", so the story would never give control back).
void CheckFlow(const ScriptFile& file, Findings& out);

// The scripts the game starts itself (the stories, the reward, the album's replays) that are
// missing, or have a folder in their place.
void CheckRequired(const ScriptFolder& folder, Findings& out);

// The required scripts, then every check over every file: findings in file order, then line order.
Findings CheckScripts(const ScriptFolder& folder);
