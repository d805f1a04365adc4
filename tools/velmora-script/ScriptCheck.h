// The checks run over a folder of scripts. Each reports what the game would silently ignore or
// get stuck on, as findings with the file and line, in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "ScriptFolder.h"

// An error is something the game gets wrong or cannot do; a warning, something it does that is
// probably not what the writer meant.
enum class Severity { Error, Warning };

struct Finding {
  std::string shown;  // the file as messages name it
  int line = 1;
  std::string message;
  int column = 1;  // characters from 1, a two-byte character counting one
  Severity severity = Severity::Error;
};
using Findings = std::vector<Finding>;

// Measures message text as the game does: each character alone, in the message font.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // The width in pixels of one character (its Shift-JIS bytes), as a message window lays it out.
  virtual int Width(const std::string& character) = 0;
};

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

// Tags whose "]" or closing quote is missing on their line (the game closes them at the line's
// end, taking what follows into the tag).
void CheckBrackets(const ScriptFile& file, Findings& out);
// Labels that no jump, choice or right-click jump of any file names, and that no host starts
// at (the album's replays, the reward's part after a win): a misspelt or forgotten target.
void CheckUnusedLabels(const ScriptFolder& folder, Findings& out);
// Text lines that grow wider than the message window they are written to, which then breaks
// them where the writer did not.
void CheckWidths(const ScriptFile& file, TextMeasure& measure, Findings& out);

// The rivals' lines, when the folder has them: a label for every rival and moment, at least
// three lines under each, each line within its bubble (measured when a measure is given).
void CheckRivalLines(const ScriptFolder& folder, TextMeasure* measure, Findings& out);

// The scripts the game starts itself (the stories, the reward, the album's replays) that are
// missing, or have a folder in their place.
void CheckRequired(const ScriptFolder& folder, Findings& out);

// The required scripts, then every check over every file: findings in file order, then line
// order. Without a measure, text widths are not checked.
Findings CheckScripts(const ScriptFolder& folder, TextMeasure* measure);
