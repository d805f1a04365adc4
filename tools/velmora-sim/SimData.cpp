#include "SimData.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "MatchRunner.h"
#include "TableCheck.h"
#include "TableText.h"
#include "gamedata/DataFiles.h"
#include "rules/TableLines.h"

#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/games/velmora"
#endif

namespace {

constexpr int kSupplyKinds = 16;

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// A table below data/, named in messages as the reader names it.
std::string ReadTable(gamedata::DataFiles& files, const std::string& path, std::string& shown, std::string& sjis) {
  shown = files.Shown(path);
  std::string bytes;
  if (!files.Read(path, bytes)) return shown + ":1: cannot read the file";
  TableText text = TableTextFromBytes(std::move(bytes));
  if (!text.problem.empty()) return shown + ":" + std::to_string(text.problemLine) + ": " + text.problem;
  sjis = std::move(text.sjis);
  return "";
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
  const gamedata::DataRoot root = gamedata::FindDataRoot(VELMORA_INSTALLED_DATA "/");
  if (root.place == gamedata::DataPlace::Nowhere) return "";
  return std::filesystem::absolute(root.folder.empty() ? "." : root.folder, error).lexically_normal().string();
}

std::string ReadSimTables(const std::string& folder, const std::string& listsFile, SimTables& tables,
                          std::vector<std::string>& notes) {
  // A folder of the game's own data as the game reads it; any other is a data folder itself.
  gamedata::DataFiles files(gamedata::HoldsGameData(folder)
                                ? gamedata::RootAt(folder, gamedata::DataPlace::Named)
                                : gamedata::LooseDataRoot(folder, gamedata::DataPlace::Named));
  std::string cards, rivals;
  std::string problem = ReadTable(files, "data/data/cd.csv", cards, tables.cards);
  if (problem.empty()) problem = ReadTable(files, "data/data/ai.csv", rivals, tables.rivals);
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
