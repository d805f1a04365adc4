#include "match/MatchRecord.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/Kit.h"
#include "save/AtomicFile.h"

std::string MatchRecord::DefaultPath() {
  const std::string folder = UserDataDir();
  return folder.empty() ? "" : folder + "/records.txt";
}

const MatchRecord::Tally* MatchRecord::Find(const int characterId, const int level) const {
  if (characterId < 1 || characterId > kRivals || level < 0 || level >= kLevels) return nullptr;
  return &tallies[characterId - 1][level];
}

MatchRecord::Tally* MatchRecord::Find(const int characterId, const int level) {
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
  (humanWon ? t->wins : t->losses) += 1;
}

bool MatchRecord::Load(const std::string& path) {
  *this = MatchRecord();
  if (path.empty()) return true;
  std::ifstream in(path);
  if (!in.is_open()) return access(path.c_str(), F_OK) != 0;  // no file yet: nothing played
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int characterId = 0, level = 0, wins = 0, losses = 0;
    std::string rest;
    if (!(fields >> characterId >> level >> wins >> losses) || (fields >> rest)) continue;
    if (wins < 0 || losses < 0) continue;
    if (Tally* const t = Find(characterId, level)) *t = Tally{wins, losses};
  }
  return !in.bad();
}

bool MatchRecord::Save(const std::string& path) const {
  if (path.empty()) return false;
  std::string text = "# Velmora: matches against each rival, by level: rival level wins losses\n";
  for (int c = 1; c <= kRivals; ++c)
    for (int level = 0; level < kLevels; ++level) {
      const Tally& t = tallies[c - 1][level];
      if (t.wins == 0 && t.losses == 0) continue;
      for (const int n : {c, level, t.wins, t.losses}) {
        text += std::to_string(n);
        text += ' ';
      }
      text.back() = '\n';
    }
  return WriteFileAtomically(path, text);
}

bool MatchRecord::AddMatch(const std::string& path, const std::vector<std::pair<int, int>>& opponents,
                           const bool humanWon) {
  if (!Load(path)) return false;
  if (opponents.empty()) return true;  // a game alone is against nobody
  for (const auto& [characterId, level] : opponents) Add(characterId, level, humanWon);
  return Save(path);
}
