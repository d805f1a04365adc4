// libFuzzer target for records.txt: any bytes as the file load without fault; a match added to a
// record that could be read is written, reads back as one more match for each rival of it (a
// count stopping at the largest it holds), and every line the game does not count is still there.
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "match/MatchRecord.h"

namespace {

std::string ReadBack(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of text that are not the figures of a pair the game counts.
std::vector<std::string> Uncounted(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t from = 0; from < text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    int c = 0, level = 0, wins = 0, losses = 0;
    char rest = 0;
    const bool counted = std::sscanf(line.c_str(), "%d %d %d %d %c", &c, &level, &wins, &losses, &rest) == 4 &&
                         c >= 1 && c <= MatchRecord::kRivals && level >= 0 && level < MatchRecord::kLevels;
    if (!counted) kept.push_back(line);
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput("records.txt", data, size);
  MatchRecord before;
  if (before.Load("records.txt") != PlayerFileRead::Read) return 0;
  const std::string original = ReadBack("records.txt");
  const std::vector<std::pair<int, int>> rivals = {{1, 0}, {3, 2}};
  const bool won = size % 2 == 0;
  fuzzsupport::Require(MatchRecord().AddMatch("records.txt", rivals, won));
  MatchRecord after;
  fuzzsupport::Require(after.Load("records.txt") == PlayerFileRead::Read);
  for (const auto& [c, level] : rivals) {
    const auto next = [](const int n) { return n == INT_MAX ? n : n + 1; };
    fuzzsupport::Require(after.Wins(c, level) == (won ? next(before.Wins(c, level)) : before.Wins(c, level)));
    fuzzsupport::Require(after.Losses(c, level) == (won ? before.Losses(c, level) : next(before.Losses(c, level))));
  }
  // Lines the game does not count stay, in order; only a heading may come first in a new file.
  const std::vector<std::string> kept = Uncounted(original), now = Uncounted(ReadBack("records.txt"));
  size_t at = 0;
  for (const std::string& line : now)
    if (at < kept.size() && line == kept[at]) ++at;
  fuzzsupport::Require(at == kept.size());
  // Written again unchanged, the file stays the same.
  const std::string written = ReadBack("records.txt");
  fuzzsupport::Require(after.Save("records.txt") && ReadBack("records.txt") == written);
  return 0;
}
