#include "match/KeptMatch.h"

#include <sys/stat.h>

#include <cstdio>
#include <sstream>

#include "match/MatchRecord.h"
#include "platform/Kit.h"
#include "platform/FaultReport.h"
#include "rules/MatchFile.h"
#include "rules/MatchHistory.h"
#include "save/KeptFile.h"
#include "save/PlayerFile.h"

namespace {

constexpr const char* kRivalsLine = "rivals";

// The rivals line: the seats after the human's, each "character level seed" (in the older form
// "character level"; none in a practice match); false when damaged or missing.
bool ReadRivals(const std::string& text, const bool seeded, std::vector<std::pair<int, int>>& rivals,
                std::vector<uint32_t>& seeds) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name != kRivalsLine) continue;
    rivals.clear();
    seeds.clear();
    int character = 0, level = 0;
    while (words >> character >> level) {
      if (character < 1 || character > MatchRecord::kRivals || level < 0 || level >= MatchRecord::kLevels) return false;
      rivals.emplace_back(character, level);
      if (!seeded) continue;
      unsigned long long seed = 0;
      if (!(words >> seed) || seed > 0xFFFFFFFFull) return false;
      seeds.push_back(static_cast<uint32_t>(seed));
    }
    // A practice match has no rivals: the line is bare.
    return words.eof();
  }
  return false;
}

}  // namespace

std::string KeptMatch::DefaultPath() {
  const std::string folder = UserDataDir();
  return folder.empty() ? "" : folder + "/match.txt";
}

std::string KeptMatch::SetAsidePath(const std::string& path) { return KeptFile::SetAsidePath(path); }

bool KeptMatch::Save(const std::string& path, const MatchModel& match, const std::vector<std::pair<int, int>>& rivals,
                     const std::vector<uint32_t>& seeds) {
  if (path.empty()) return false;
  std::string text = MatchHistory::Write(match, MatchHistory::RestPoint(match));
  text += kRivalsLine;
  // Appended piece by piece: an optimising GCC takes "x" + a temporary string for an overlapping copy.
  for (size_t k = 0; k < rivals.size(); ++k) {
    text += ' ';
    text += std::to_string(rivals[k].first);
    text += ' ';
    text += std::to_string(rivals[k].second);
    text += ' ';
    text += std::to_string(k < seeds.size() ? seeds[k] : 0u);
  }
  text += '\n';
  return WritePlayerFile(path, text);
}

bool KeptMatch::SaveState(const std::string& path, const MatchModel& turnStart,
                          const std::vector<std::pair<int, int>>& rivals) {
  if (path.empty()) return false;
  std::string text = MatchFile::Write(turnStart);
  text += kRivalsLine;
  for (const auto& [character, level] : rivals) {
    text += ' ';
    text += std::to_string(character);
    text += ' ';
    text += std::to_string(level);
  }
  text += '\n';
  return WritePlayerFile(path, text);
}

bool KeptMatch::Load(const std::string& path, const CardSet& cards, Kept& out, std::string& why) {
  why.clear();
  if (path.empty() || !Exists(path)) return false;
  // Read here rather than as the player's other files are, so a damaged one is told in one line
  // that also says where it went.
  std::string text;
  why = KeptFile::Read(path, kMostBytes, text);
  // The older form is told by its first line.
  const bool history = text.rfind(MatchHistory::kHeader, 0) == 0;
  MatchModel model;
  if (why.empty()) why = history ? MatchHistory::Read(text, cards, model) : MatchFile::Read(text, cards, model);
  std::vector<std::pair<int, int>> seats;
  std::vector<uint32_t> seeds;
  if (why.empty() && !ReadRivals(text, history, seats, seeds)) why = "the rivals line is damaged";
  if (why.empty() && static_cast<int>(seats.size()) + 1 != model.SeatCount()) why = "the rivals do not fill the seats";
  if (why.empty() && (model.Phase() == MatchPhase::kOver || model.Awaiting() == Ask::kNothing))
    why = "the match was not in play";
  if (why.empty()) {
    out.model = std::move(model);
    out.rivals = std::move(seats);
    out.seeds = std::move(seeds);
    out.history = history;
    return true;
  }
  why = KeptFile::SetAside(path, "match", "continued", why, "中断した対戦は読めないため、別名で取っておきました");
  return false;
}

bool KeptMatch::Exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

void KeptMatch::Remove(const std::string& path) {
  if (!path.empty()) std::remove(path.c_str());
}
