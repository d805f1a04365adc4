#include "SimData.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "MatchRunner.h"
#include "TableCheck.h"
#include "TableText.h"
#include "rules/TableLines.h"

namespace {

constexpr int kSupplyKinds = 16;

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path ProgramFolder() {
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  return std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path();
}

std::string ReadOne(const std::string& path, std::string& sjis) {
  TableText text = ReadTableText(path);
  if (!text.problem.empty()) return path + ":" + std::to_string(text.problemLine) + ": " + text.problem;
  sjis = std::move(text.sjis);
  return "";
}

void Note(const std::string& path, const std::vector<TableFinding>& findings, std::vector<std::string>& notes) {
  for (const TableFinding& f : findings)
    if (f.unreadable) notes.push_back(path + ":" + std::to_string(f.line) + ": " + f.message);
}

// Hands every line of a table in the game's form to take, split as the game's loaders split
// it: at CR LF, a line of 255 bytes or more in pieces, comment lines left out.
template <typename Take>
void EachLine(const std::string& text, Take&& take) {
  constexpr size_t kPiece = 255;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    const size_t lineEnd = end == std::string::npos ? text.size() : end;
    const size_t pieceEnd = lineEnd - at > kPiece ? at + kPiece : lineEnd;
    const std::string line = text.substr(at, pieceEnd - at);
    at = pieceEnd == lineEnd ? (end == std::string::npos ? text.size() : end + 2) : pieceEnd;
    if (line.compare(0, 2, "//") != 0) take(line);
  }
}

}  // namespace

std::string FindDataFolder(const std::string& dataDir) {
  std::error_code error;
  if (!dataDir.empty()) {
    const std::filesystem::path given = std::filesystem::absolute(dataDir, error);
    return !error && IsFolder(given) ? given.string() : "";
  }
  const std::filesystem::path here = std::filesystem::absolute("data", error);
  if (!error && IsFolder(here)) return here.string();
  const std::filesystem::path beside = ProgramFolder() / "data";
  return IsFolder(beside) ? beside.string() : "";
}

std::string ReadSimTables(const std::string& folder, const std::string& listsFile, SimTables& tables,
                          std::vector<std::string>& notes) {
  const std::string cards = (std::filesystem::path(folder) / "data" / "cd.csv").string();
  const std::string rivals = (std::filesystem::path(folder) / "data" / "ai.csv").string();
  std::string problem = ReadOne(cards, tables.cards);
  if (problem.empty()) problem = ReadOne(rivals, tables.rivals);
  if (problem.empty() && !listsFile.empty()) problem = ReadOne(listsFile, tables.lists);
  if (!problem.empty()) return problem;
  std::set<int> ids;
  Note(cards, CheckCardTable(tables.cards, ids), notes);
  Note(rivals, CheckRivalTable(tables.rivals, ids, false), notes);
  if (!listsFile.empty()) Note(listsFile, CheckRivalTable(tables.lists, ids, false), notes);
  for (int id = 0; id < kSupplyKinds; ++id)
    if (ids.count(id) == 0)
      return cards + " has no card " + std::to_string(id) + " (the supply needs cards 0 to 15)";
  return "";
}

std::string LoadSimTables(const SimTables& tables, const std::vector<SeatChoice>& players, CardSet& cards,
                          std::vector<AiProfile>& profiles) {
  // Faults were reported when the tables were read; here only what the lines define counts.
  std::vector<std::string> faults;
  std::set<int> defined;
  EachLine(tables.cards, [&](const std::string& line) {
    CardRecord record;
    std::string name;
    // The first line for an id wins, as in the game.
    if (ParseCardLine(line, record, name, faults) && defined.insert(record.id).second) cards.Set(record);
  });
  for (int id = 0; id < kSupplyKinds; ++id)
    if (defined.count(id) == 0) return "the card table has no card " + std::to_string(id) + " (the supply needs cards 0 to 15)";
  std::map<int, AiProfile> rivals;
  // The lists come after the table, so their lines replace its lines.
  for (const std::string* text : {&tables.rivals, &tables.lists})
    EachLine(*text, [&](const std::string& line) { ParseRivalLine(line, rivals, faults); });
  profiles.clear();
  for (const SeatChoice& seat : players) {
    const int level = seat.level == kLookaheadLevel ? kLookaheadLevel - 1 : seat.level;
    const auto it = rivals.find(seat.characterId * 100 + level);
    if (it == rivals.end() || it->second.buyList.empty())
      return "no BUY list for rival " + SeatLabel(seat) + " in the rival table or the lists";
    profiles.push_back(it->second);
  }
  return "";
}
