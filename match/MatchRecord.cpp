/*
 * Keeps the tallies beside the file's own lines, so that saving rewrites only the lines whose
 * figures changed. Load fills both and notes in lineOf which line each tally came from; Save goes
 * by that index and appends played pairs that have no line. AddMatch runs Load, Add and Save in
 * turn, and when the file does not take the result it puts the whole record in the static held,
 * where Load looks before the disk.
 */
#include "match/MatchRecord.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string_view>

#include "platform/FaultReport.h"
#include "platform/Kit.h"

std::map<std::string, MatchRecord> MatchRecord::held;

namespace {

constexpr const char* kHeading = "# Velmora: matches against each rival, by level: rival level wins losses";

// The whitespace-separated words of a line.
std::vector<std::string_view> Words(const std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) return words;
    // The last word may have no blank after it; npos is then cut to the line's length.
    const size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// How a record line reads: a whole decimal number each word, in the range of an int.
enum class Number { Fits, TooLarge, NotANumber };
Number ReadNumber(const std::string_view word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be a number: "12x" stops at the x and is NotANumber. from_chars passes
  // over all the digits even when they overflow, so "99999999999" gets past this test and is
  // TooLarge.
  if (end != word.data() + word.size()) return Number::NotANumber;
  if (error == std::errc::result_out_of_range) return Number::TooLarge;
  return error == std::errc() ? Number::Fits : Number::NotANumber;
}

std::string LineOf(const int characterId, const int level, const int wins, const int losses) {
  return std::to_string(characterId) + ' ' + std::to_string(level) + ' ' + std::to_string(wins) + ' ' +
         std::to_string(losses);
}

}  // namespace

MatchRecord::MatchRecord() {
  // 0 is a real index into lines, so "no line" has to be -1.
  for (auto& row : lineOf) std::fill(std::begin(row), std::end(row), -1);
}

std::string MatchRecord::DefaultPath() {
  const std::string folder = UserDataDir();
  return folder.empty() ? "" : folder + "/records.txt";
}

const MatchRecord::Tally* MatchRecord::Find(const int characterId, const int level) const {
  // Characters count from 1 and levels from 0: character 5 at level 3 is tallies[4][3]. Anything
  // outside gives null, which callers treat as not counted.
  if (characterId < 1 || characterId > kRivals || level < 0 || level >= kLevels) return nullptr;
  return &tallies[characterId - 1][level];
}

MatchRecord::Tally* MatchRecord::Find(const int characterId, const int level) {
  // The cast only takes off the const added on this line for the call; the object itself is not
  // const.
  return const_cast<Tally*>(static_cast<const MatchRecord*>(this)->Find(characterId, level));
}

int MatchRecord::Wins(const int characterId, const int level) const {
  const Tally* const t = Find(characterId, level);
  return t == nullptr ? 0 : t->wins;
}

int MatchRecord::Losses(const int characterId, const int level) const {
  const Tally* const t = Find(characterId, level);
  return t == nullptr ? 0 : t->losses;
}

void MatchRecord::Add(const int characterId, const int level, const bool humanWon) {
  Tally* const t = Find(characterId, level);
  if (t == nullptr) return;
  int& count = humanWon ? t->wins : t->losses;
  if (count < INT_MAX) ++count;
}

PlayerFileRead MatchRecord::Load(const std::string& path) {
  *this = MatchRecord();
  if (path.empty()) return PlayerFileRead::Missing;
  // Memory goes before the disk, because held has matches the file lacks. The copy brings its
  // refused flag along, which decides the result.
  if (const auto kept = held.find(path); kept != held.end()) {
    *this = kept->second;
    return refused ? PlayerFileRead::Refused : PlayerFileRead::Read;
  }
  std::string text;
  const PlayerFileRead read = ReadPlayerFile(path, kMostBytes, text);
  refused = read == PlayerFileRead::Refused;
  if (read != PlayerFileRead::Read) return read;
  // Lines are stored without their '\n'; a last line that lacks one ends with the text.
  for (size_t from = 0; from < text.size();) {
    const size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> words = Words(lines[i]);
    if (words.empty() || words[0][0] == '#') continue;
    int n[4] = {};
    bool tooLarge = false, numbers = words.size() == 4;
    for (size_t k = 0; numbers && k < 4; ++k) {
      const Number number = ReadNumber(words[k], n[k]);
      tooLarge = tooLarge || number == Number::TooLarge;
      numbers = number != Number::NotANumber;
    }
    if (!numbers || tooLarge || n[2] < 0 || n[3] < 0) {
      // Kept as the player or a damaged disk left it; the pair reads as not played.
      ReportFault(path + ":" + std::to_string(i + 1) + ": \"" + lines[i] + "\" " +
                  (tooLarge ? "holds a number too large to count"
                            : "is not a record line (rival level wins losses)") +
                  "; kept as it is and not counted");
      continue;
    }
    // Rivals and levels of another version are kept, unread.
    Tally* const t = Find(n[0], n[1]);
    if (t == nullptr) continue;
    *t = Tally{n[2], n[3]};
    // If a pair is listed twice the later line counts, and the earlier one stays in lines
    // untouched.
    lineOf[n[0] - 1][n[1]] = static_cast<int>(i);
  }
  return read;
}

bool MatchRecord::Save(const std::string& path) const {
  if (path.empty()) return false;
  std::vector<std::string> out = lines;
  // Adding the heading shifts no index: with no lines read, every lineOf is still -1.
  if (out.empty()) out.push_back(kHeading);
  for (int c = 1; c <= kRivals; ++c)
    for (int level = 0; level < kLevels; ++level) {
      const Tally& t = tallies[c - 1][level];
      const int at = lineOf[c - 1][level];
      if (at >= 0) {
        // The line that was counted says the same figures unless they changed.
        const std::vector<std::string_view> words = Words(out[static_cast<size_t>(at)]);
        // Words 2 and 3 exist, since Load gives an index only to lines of four words. They point
        // into this very line, so they must not be read after it is replaced.
        if (words[2] != std::to_string(t.wins) || words[3] != std::to_string(t.losses))
          out[static_cast<size_t>(at)] = LineOf(c, level, t.wins, t.losses);
      } else if (t.wins != 0 || t.losses != 0) {
        out.push_back(LineOf(c, level, t.wins, t.losses));
      }
    }
  std::string text;
  for (const std::string& line : out) text += line + '\n';
  return WritePlayerFile(path, text);
}

bool MatchRecord::AddMatch(const std::string& path, const std::vector<std::pair<int, int>>& opponents,
                           const bool humanWon) {
  const PlayerFileRead read = Load(path);
  if (opponents.empty()) return read != PlayerFileRead::Refused;  // a game alone is against nobody
  for (const auto& [characterId, level] : opponents) Add(characterId, level, humanWon);
  if (read != PlayerFileRead::Refused && Save(path)) {
    // Load began from the held copy if there was one, so the file now has its matches too.
    held.erase(path);
    return true;
  }
  // The file (unreadable, or not writable now) keeps what it held; this run's matches live on
  // in memory, and a later match tries to write them again unless the file was refused.
  const std::string why = NoticeReason(path, refused);
  // The whole sum is kept, not just this match: after two failed saves held has both, and the next
  // that succeeds writes them together.
  held[path] = *this;
  NoticeToPlayer("対戦の記録を保存できません: " + why);
  return false;
}
