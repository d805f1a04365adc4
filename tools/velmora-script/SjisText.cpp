/*
 * Decides whether a script's bytes are Shift-JIS or UTF-8 and converts between the two through
 * iconv. ValidSjisCharacter is the base: it measures one character at a time, and both the test of
 * a whole text and SjisToUtf8 step through their input by its result. AsGameBytes joins the parts,
 * judging the encoding first and converting only a text taken for a UTF-8 source. The iconv
 * handles are opened once and shared by later calls, so each call resets the state first.
 */
#include "SjisText.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>

#include "novel/SjisGlyphs.h"

namespace {

// The character's UTF-8 bytes, or empty when the code page assigns nothing to it.
std::string Convert(const std::string& character) {
  static const iconv_t converter = iconv_open("UTF-8", "CP932");
  // Without a converter the character comes back unchanged; as that is not empty,
  // ValidSjisCharacter then accepts a pair on its byte ranges alone.
  if (converter == reinterpret_cast<iconv_t>(-1)) return character;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char out[16];
  char* in = const_cast<char*>(character.data());
  size_t inLeft = character.size(), outLeft = sizeof out;
  char* outAt = out;
  if (iconv(converter, &in, &inLeft, &outAt, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return "";
  return std::string(out, static_cast<size_t>(outAt - out));
}

// 0x7F is left out because Shift-JIS has no second byte of that value.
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
    // ASCII is the same in both encodings and skips iconv; half-width katakana is also one byte
    // long but needs converting.
    out += n == 1 && static_cast<unsigned char>(sjis[i]) < 0x80 ? sjis.substr(i, 1) : Convert(sjis.substr(i, n));
    i += n;
  }
  return out;
}

bool Utf8ToSjis(const std::string& utf8, std::string& sjis) {
  static const iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // No character is longer in Shift-JIS than in UTF-8 (a kanji goes from three bytes to two), so
  // the input's size is enough room; the rest is cut off below.
  sjis.assign(utf8.size() + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  char* out = sjis.data();
  size_t inLeft = utf8.size(), outLeft = sjis.size();
  if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) return false;
  sjis.resize(static_cast<size_t>(out - sjis.data()));
  return true;
}

namespace {

bool ValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The top bits of the first byte give the length: 0xE3 >> 4 is 0xE, so three bytes. A
    // continuation byte such as 0x81 fits no case and gives 0.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

bool ValidSjis(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t n = ValidSjisCharacter(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace

std::string AsGameBytes(const std::string& bytes, bool& utf8) {
  // The sources are UTF-8 with LF line ends and the game's files Shift-JIS with CR LF; a short
  // text can be valid in both encodings, so the line ends decide first.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](const char c) { return static_cast<unsigned char>(c) < 0x80; });
  const bool sourceLineEnds = bytes.find("\r\n") == std::string::npos && bytes.find('\n') != std::string::npos;
  // Plain ASCII with CR LF or with no line end counts as the game's, since its bytes would be the
  // same either way.
  utf8 = ValidUtf8(bytes) && (sourceLineEnds || (!ascii && !ValidSjis(bytes)));
  if (!utf8) return bytes;
  // A byte order mark would otherwise reach the converter as a character of the first line.
  std::string body = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
  std::string sjis;
  if (!Utf8ToSjis(body, sjis)) {
    utf8 = false;
    return bytes;
  }
  std::string game;
  for (size_t i = 0; i < sjis.size(); ++i) {
    // Going byte by byte is enough: a second byte is at least 0x40, so an LF is never half of a
    // character.
    if (sjis[i] == '\n' && (i == 0 || sjis[i - 1] != '\r')) game += '\r';
    game += sjis[i];
  }
  return game;
}
