#include "novel/ScriptParser.h"

#include "novel/SjisGlyphs.h"

namespace {

bool IsByte(const std::string& glyph, const char c) { return glyph.size() == 1 && glyph[0] == c; }

bool IsWideSpace(const std::string& glyph) { return glyph == "\x81\x40"; }

void Flush(std::string& token, std::vector<std::string>& tokens) {
  if (!token.empty()) tokens.push_back(token);
  token.clear();
}

// From just after "[" up to and including "]" (or the end of the line).
size_t ParseTag(const std::vector<std::string>& g, size_t i, Command& tag) {
  tag.kind = CommandKind::Tag;
  tag.flaw = CommandFlaw::UnclosedTag;
  std::string token;
  while (i < g.size()) {
    const std::string& c = g[i];
    if (IsByte(c, ']')) {
      tag.flaw = CommandFlaw::None;
      ++i;
      break;
    }
    if (IsByte(c, ' ') || IsByte(c, '\t') || IsByte(c, '=') || IsWideSpace(c)) {
      Flush(token, tag.tokens);
      ++i;
    } else if (IsByte(c, '"')) {
      // A quoted value keeps every glyph up to the closing quote; an empty pair adds nothing.
      Flush(token, tag.tokens);
      ++i;
      while (i < g.size() && !IsByte(g[i], '"')) token += g[i++];
      if (i < g.size()) ++i;
      else tag.flaw = CommandFlaw::UnclosedQuote;
      Flush(token, tag.tokens);
    } else {
      token += c;
      ++i;
    }
  }
  Flush(token, tag.tokens);
  return i;
}

// From just after "*" up to a "[" or LF (not consumed) or the end of the line.
size_t ParseLabel(const std::vector<std::string>& g, size_t i, Command& label) {
  label.kind = CommandKind::Label;
  std::string token;
  for (; i < g.size(); ++i) {
    const std::string& c = g[i];
    if (IsByte(c, '[') || IsByte(c, '\n')) break;
    if (IsByte(c, ' ') || IsByte(c, '\t') || IsByte(c, '|') || IsWideSpace(c)) Flush(token, label.tokens);
    else token += c;
  }
  Flush(token, label.tokens);
  return i;
}

size_t ParseText(const std::vector<std::string>& g, size_t i, Command& text) {
  text.kind = CommandKind::Text;
  std::string run;
  for (; i < g.size() && !IsByte(g[i], '[') && !IsByte(g[i], '*'); ++i) run += g[i];
  text.tokens.push_back(std::move(run));
  return i;
}

}  // namespace

void ParseScriptLine(const std::string& line, std::vector<Command>& out, const int lineNumber) {
  const std::vector<std::string> g = ScriptGlyphs(line);
  // A bare LF inside a kit line starts a new line for the reader, so places count from it.
  int fileLine = lineNumber;
  size_t lineStart = 0;
  const auto place = [&](Command& c, const size_t at) {
    c.line = fileLine;
    c.column = fileLine == 0 ? 0 : static_cast<int>(at - lineStart) + 1;
  };
  const auto advanceLines = [&](const size_t from, const size_t to) {
    for (size_t k = from; k < to; ++k)
      if (IsByte(g[k], '\n')) {
        if (fileLine != 0) ++fileLine;
        lineStart = k + 1;
      }
  };
  size_t i = 0;
  while (i < g.size()) {
    if (IsByte(g[i], '\n')) {
      advanceLines(i, i + 1);
      ++i;
      continue;
    }
    Command c;
    place(c, i);
    const size_t start = i;
    if (IsByte(g[i], '[')) i = ParseTag(g, i + 1, c);
    else if (IsByte(g[i], '*')) i = ParseLabel(g, i + 1, c);
    else i = ParseText(g, i, c);
    out.push_back(std::move(c));
    advanceLines(start, i);
  }
}
