/*
 * Builds the table of rival lines from the script's commands through RivalLines itself, then
 * reports labels that are missing or too thin and, given a measure, lines too wide for the bubble.
 */
#include "ScriptCheck.h"
#include "SjisText.h"
#include "match/RivalLines.h"
#include "novel/NovelFont.h"
#include "novel/SjisGlyphs.h"

void CheckRivalLines(const ScriptFolder& folder, TextMeasure* measure, Findings& out) {
  const ScriptFile* file = folder.FindStorage(RivalLines::kScript);
  if (file == nullptr) return;
  std::vector<Command> commands;
  for (const LocatedCommand& c : file->commands) commands.push_back(c.command);
  const RivalLines lines = RivalLines::FromCommands(commands);
  // Rivals count from 1 and moments from 0, so the last rival is included and kCount is not.
  for (size_t rival = 1; rival <= kRivalKeys.size(); ++rival)
    for (int moment = 0; moment < static_cast<int>(RivalMoment::kCount); ++moment) {
      const std::string label = RivalLines::Label(static_cast<int>(rival), static_cast<RivalMoment>(moment));
      const std::vector<std::string>* found = lines.Find(label);
      const LocatedCommand* at = file->FindLabel(label);
      if (found == nullptr || found->size() < 3)
        out.push_back({file->shown, at != nullptr ? at->line : 1,
                       "*" + label + (found == nullptr ? ": missing, the rival says nothing then" : ": fewer than three lines, so they repeat"),
                       at != nullptr ? at->command.column : 1, found == nullptr ? Severity::Error : Severity::Warning});
    }
  if (measure == nullptr) return;
  // The message font's widths, scaled to the bubble's smaller font of the same face.
  const int messageSize = NovelFont().size;
  for (const LocatedCommand& c : file->commands) {
    if (c.command.kind != CommandKind::Text || c.command.tokens.empty()) continue;
    int width = 0;
    for (const std::string& glyph : SjisGlyphs(c.command.tokens[0])) width += measure->Width(glyph);
    // Multiplying before dividing keeps the integer arithmetic useful: with fonts of 18 and 24,
    // say, 300 px becomes 5400 / 24 = 225, whereas 18 / 24 first would give 0.
    width = width * RivalLines::kFontSize / messageSize;
    if (width > RivalLines::kTextWidth)
      out.push_back({file->shown, c.line,
                     std::string("the line is ") + std::to_string(width) + " px wide; its bubble holds " +
                         std::to_string(RivalLines::kTextWidth),
                     c.command.column});
  }
}
