#include "SimData.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "TableCheck.h"
#include "TableText.h"
#include "gamedata/DataFiles.h"
#include "cards/TableLoader.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/games/velmora"
#endif

namespace {

constexpr int kSupplyKinds = 16;
// Loading waits for the kit's asynchronous opens a frame at a time; a file still not open
// after this many frames is taken as unreadable.
constexpr int kLoadFrameLimit = 1000;
// Where WriteSimTables puts the tables, below the working folder.
constexpr const char* kCardsFile = "tables-cd.csv";
constexpr const char* kRivalsFile = "tables-ai.csv";
constexpr const char* kListsFile = "tables-lists.csv";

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

// Opens one table from a path in the working folder; the loaders read it over several frames.
std::string BeginTable(TableLoader& table, const char* file) {
  const std::string path = (std::filesystem::current_path() / file).string();
  table.Begin(path.c_str());
  if (table.Handle() == 0) return "cannot open " + path;
  return "";
}

std::string FinishLoading(SystemContext& context) {
  for (int frame = 0; context.StepLoaders() == 1 || GetASyncLoadNum() != 0; ++frame) {
    if (frame == kLoadFrameLimit) return "the tables never finished loading";
    ScreenFlip();  // the kit's asynchronous opens advance by frames
  }
  return "";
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

std::string WriteSimTables(const SimTables& tables) {
  for (const auto& [file, text] : {std::pair<const char*, const std::string*>{kCardsFile, &tables.cards},
                                   {kRivalsFile, &tables.rivals}, {kListsFile, &tables.lists}}) {
    std::ofstream out(file, std::ios::binary);
    out << *text;
    if (!out) return std::string("cannot write ") + file + " in the working folder";
  }
  return "";
}

std::string LoadSimTables(const bool withLists, const std::vector<SeatChoice>& players) {
  SystemContext& context = SystemContext::Instance();
  std::string problem = BeginTable(context.cards, kCardsFile);
  if (problem.empty()) problem = BeginTable(context.ai, kRivalsFile);
  if (problem.empty()) problem = FinishLoading(context);
  // The lists go through the same loader after the table, so their lines replace its lines.
  if (problem.empty() && withLists) problem = BeginTable(context.ai, kListsFile);
  if (problem.empty() && withLists) problem = FinishLoading(context);
  if (!problem.empty()) return problem;
  for (int id = 0; id < kSupplyKinds; ++id)
    if (context.cards.Find(id) == nullptr)
      return "the card table has no card " + std::to_string(id) + " (the supply needs cards 0 to 15)";
  for (const SeatChoice& seat : players) {
    const AiProfile* profile = context.ai.Find(seat.characterId * 100 + seat.level);
    if (profile == nullptr || profile->buyList.empty())
      return "no BUY list for rival " + SeatLabel(seat) + " in the rival table or the lists";
  }
  return "";
}
