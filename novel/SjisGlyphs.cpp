/*
 * Splits Shift-JIS bytes into characters and separately finds malformed ones; splitting never
 * rejects anything, so damaged text still yields glyphs.
 */
#include "novel/SjisGlyphs.h"

std::vector<std::string> SjisGlyphs(const std::string& text) {
  std::vector<std::string> glyphs;
  for (size_t i = 0; i < text.size();) {
    const size_t n = IsSjisLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    glyphs.push_back(text.substr(i, n));
    i += n;
  }
  return glyphs;
}

std::vector<std::string> ScriptGlyphs(const std::string& line) {
  std::vector<std::string> glyphs = SjisGlyphs(line);
  for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
    // Whole glyphs are compared, so "a&&b" gives just "a", both ampersands dropped.
    if (glyphs[i] == "&" && glyphs[i + 1] == "&") {
      glyphs.resize(i);
      break;
    }
  }
  return glyphs;
}

size_t FirstInvalidSjis(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (IsSjisLead(c)) {
      // A lead byte that ends the text gets 0 here, which the range test rejects, returning the
      // lead's own offset.
      const auto t = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
      if (t < 0x40 || t == 0x7F || t > 0xFC) return i;
      ++i;
    } else if (c == 0x80 || c == 0xA0 || c >= 0xFD) {
      return i;
    }
  }
  return std::string::npos;
}
