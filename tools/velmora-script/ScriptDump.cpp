/*
 * Prints the commands of one script file as text lines. DumpFile reads the raw bytes, has
 * AsGameBytes turn them into Shift-JIS and LocateCommands parse them, then gives each command to
 * DumpLine. Escaping works on Shift-JIS glyphs, so the change to UTF-8 comes last, on the finished
 * line.
 */
#include "ScriptDump.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "ScriptFolder.h"
#include "SjisText.h"
#include "novel/ScriptLines.h"
#include "novel/SjisGlyphs.h"

namespace {

void AppendEscaped(const std::string& token, std::string& out) {
  for (const std::string& glyph : SjisGlyphs(token)) {
    if (glyph.size() == 2) {
      out += glyph;
      continue;
    }
    switch (glyph[0]) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += glyph;
    }
  }
}

}  // namespace

std::string DumpLine(const Command& command) {
  // Indexed by the numeric value of the kind, so the order must follow the enum; the assert checks
  // only the number of letters.
  static constexpr char kLetters[] = {'T', 'L', 'X'};
  static_assert(std::size(kLetters) == static_cast<size_t>(CommandKind::Text) + 1, "one letter for each kind");
  std::string line(1, kLetters[static_cast<int>(command.kind)]);
  for (const std::string& token : command.tokens) {
    line += '\t';
    AppendEscaped(token, line);
  }
  line += '\n';
  return line;
}

bool DumpFile(const std::string& path, const bool sjis, std::ostream& out) {
  std::error_code error;
  // On Linux a folder can be opened as a stream, so it is refused before that.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  bool utf8 = false;
  for (const LocatedCommand& c : LocateCommands(AsGameBytes(bytes.str(), utf8))) {
    const std::string line = DumpLine(c.command);
    out << path << ":" << c.line << ": " << (sjis ? line : SjisToUtf8(line));
  }
  return true;
}
