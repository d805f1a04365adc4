#include "novel/History.h"

#include "novel/SjisGlyphs.h"

History::Line& History::OpenLine(const LinkChoice* const link) {
  if (lineOpen && lines.back().link == link) return lines.back();
  if (lines.size() == kMaxLines) lines.pop_front();
  lines.push_back({"", link != nullptr ? Kind::Choice : Kind::Text, link});
  lineOpen = true;
  return lines.back();
}

void History::AddText(const std::string& text, const LinkChoice* const link) {
  for (const std::string& glyph : SjisGlyphs(text)) {
    if (glyph == "\n") {
      EndLine();
      continue;
    }
    OpenLine(link).text += glyph;
  }
}

void History::EndLine() { lineOpen = false; }

void History::CloseChoices(const LinkChoice* const taken) {
  for (Line& line : lines) {
    if (line.link == nullptr) continue;
    line.kind = line.link == taken ? Kind::ChoiceTaken : Kind::ChoiceNotTaken;
    line.link = nullptr;
  }
  // Whatever follows a choice starts a line of its own.
  lineOpen = false;
}
