// Encoding and line length.
#include <algorithm>
#include <cstdio>

#include "ScriptCheck.h"
#include "SjisText.h"

namespace {

// Counted in bytes, not characters, and without the CR LF that ends the line.
constexpr size_t kLongestLine = 511;

// Stops at the end of the bytes, so asking for two at the very last byte prints just one. Each
// piece needs at most six chars with its space and terminator.
std::string Hex(const std::string& bytes, const size_t at, const size_t count) {
  std::string out;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) {
    char b[8];
    std::snprintf(b, sizeof b, "%s0x%02X", out.empty() ? "" : " ", static_cast<unsigned char>(bytes[i]));
    out += b;
  }
  return out;
}

void CheckEncoding(const ScriptFile& file, Findings& out) {
  const std::string& b = file.bytes;
  int line = 1;
  int reportedLine = 0;
  for (size_t i = 0; i < b.size();) {
    // The length in bytes of the character at i, or 0 when none is valid there.
    const size_t n = ValidSjisCharacter(b, i);
    if (n == 0) {
      // One finding a line is enough to find the place.
      if (reportedLine != line) out.push_back({file.shown, line, "bytes that are not valid Shift-JIS: " + Hex(b, i, 2)});
      reportedLine = line;
      // Moves on by a single byte, so that a valid character starting right after the bad one is
      // still recognised.
      ++i;
      continue;
    }
    if (b[i] == '\n') ++line;
    i += n;
  }
}

void CheckLineLengths(const ScriptFile& file, Findings& out) {
  const std::string& b = file.bytes;
  int line = 1;
  for (size_t start = 0; start < b.size();) {
    // Only CR LF ends a line here, so a bare LF stays inside the piece and adds to its length.
    size_t end = b.find("\r\n", start);
    if (end == std::string::npos) end = b.size();
    const std::string piece = b.substr(start, end - start);
    const size_t length = piece.size();
    if (length > kLongestLine) {
      const bool bareLf = piece.find('\n') != std::string::npos;
      out.push_back({file.shown, line,
                     bareLf ? "lines end in LF without CR: " + std::to_string(length) +
                                  " bytes are read as one line, cut every 511 bytes"
                            : "line of " + std::to_string(length) + " bytes is longer than 511: the game cuts it every 511 bytes",
                     1, Severity::Warning});
    }
    // Bare LFs inside the piece count as lines too, to keep the numbers in step with
    // CheckEncoding: a piece holding two of them moves on by three.
    line += static_cast<int>(std::count(piece.begin(), piece.end(), '\n')) + 1;
    // With no CR LF left, end is the size and this steps past it, ending the loop.
    start = end + 2;
  }
}

}  // namespace

void CheckText(const ScriptFile& file, Findings& out) {
  CheckEncoding(file, out);
  CheckLineLengths(file, out);
}
