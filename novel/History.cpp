#include "novel/History.h"

#include "novel/SjisGlyphs.h"

History::Line& History::OpenLine(const LinkChoice* const link) {
  if (lineOpen && lines.back().link == link) return lines.back();
  if (lines.size() == kMaxLines) lines.pop_front();
  // The first choice of a set starts an entry of its own, as does the text after it.
  const bool choiceBegins = link != nullptr && (lines.empty() || lines.back().link == nullptr);
  lines.push_back({"", link != nullptr ? Kind::Choice : Kind::Text, link, entryEnded || choiceBegins});
  lineOpen = true;
  entryEnded = false;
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

void History::EndEntry() {
  lineOpen = false;
  entryEnded = true;
}

void History::CloseChoices(const LinkChoice* const taken) {
  for (Line& line : lines) {
    if (line.link == nullptr) continue;
    line.kind = line.link == taken ? Kind::ChoiceTaken : Kind::ChoiceNotTaken;
    line.link = nullptr;
  }
  // Whatever follows a choice starts an entry of its own.
  lineOpen = false;
  entryEnded = true;
}
