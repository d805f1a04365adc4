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
size_t ParseTag(const std::vector<std::string>& g, size_t i, std::vector<Command>& out) {
  Command tag;
  tag.kind = CommandKind::Tag;
  std::string token;
  while (i < g.size()) {
    const std::string& c = g[i];
    if (IsByte(c, ']')) {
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
      Flush(token, tag.tokens);
    } else {
      token += c;
      ++i;
    }
  }
  Flush(token, tag.tokens);
  out.push_back(std::move(tag));
  return i;
}

// From just after "*" up to a "[" or LF (not consumed) or the end of the line.
size_t ParseLabel(const std::vector<std::string>& g, size_t i, std::vector<Command>& out) {
  Command label;
  label.kind = CommandKind::Label;
  std::string token;
  for (; i < g.size(); ++i) {
    const std::string& c = g[i];
    if (IsByte(c, '[') || IsByte(c, '\n')) break;
    if (IsByte(c, ' ') || IsByte(c, '\t') || IsByte(c, '|') || IsWideSpace(c)) Flush(token, label.tokens);
    else token += c;
  }
  Flush(token, label.tokens);
  out.push_back(std::move(label));
  return i;
}

size_t ParseText(const std::vector<std::string>& g, size_t i, std::vector<Command>& out) {
  Command text;
  text.kind = CommandKind::Text;
  std::string run;
  for (; i < g.size() && !IsByte(g[i], '[') && !IsByte(g[i], '*'); ++i) run += g[i];
  text.tokens.push_back(std::move(run));
  out.push_back(std::move(text));
  return i;
}

}  // namespace

void ParseScriptLine(const std::string& line, std::vector<Command>& out) {
  const std::vector<std::string> g = ScriptGlyphs(line);
  size_t i = 0;
  while (i < g.size()) {
    if (IsByte(g[i], '[')) i = ParseTag(g, i + 1, out);
    else if (IsByte(g[i], '*')) i = ParseLabel(g, i + 1, out);
    else if (IsByte(g[i], '\n')) ++i;
    else i = ParseText(g, i, out);
  }
}
