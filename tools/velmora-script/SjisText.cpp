#include "SjisText.h"

#include <iconv.h>

#include <cstdio>

#include "novel/SjisGlyphs.h"

namespace {

// The character's UTF-8 bytes, or empty when the code page assigns nothing to it.
std::string Convert(const std::string& character) {
  static const iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) return character;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char out[16];
  char* in = const_cast<char*>(character.data());
  size_t inLeft = character.size(), outLeft = sizeof out;
  char* outAt = out;
  if (iconv(converter, &in, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return "";
  return std::string(out, static_cast<size_t>(outAt - out));
}

bool IsTrail(const unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

}  // namespace

size_t ValidSjisCharacter(const std::string& text, const size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if (c < 0x80) return 1;
  if (c >= 0xA1 && c <= 0xDF) return 1;  // half-width katakana
  if (!IsSjisLead(c) || at + 1 >= text.size() || !IsTrail(static_cast<unsigned char>(text[at + 1]))) return 0;
  return Convert(text.substr(at, 2)).empty() ? 0 : 2;
}

std::string SjisToUtf8(const std::string& sjis) {
  std::string out;
  for (size_t i = 0; i < sjis.size();) {
    const size_t n = ValidSjisCharacter(sjis, i);
    if (n == 0) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(sjis[i]));
      out += escaped;
      ++i;
      continue;
    }
    out += n == 1 && static_cast<unsigned char>(sjis[i]) < 0x80 ? sjis.substr(i, 1) : Convert(sjis.substr(i, n));
    i += n;
  }
  return out;
}
