#include "SimData.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

#include "cards/TableLoader.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

constexpr int kSupplyKinds = 16;
// Loading waits for the kit's asynchronous opens a frame at a time; a file still not open
// after this many frames is taken as unreadable.
constexpr int kLoadFrameLimit = 1000;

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

// Opens one table from an absolute path: the kit would otherwise look for a relative path
// below its own idea of the data folder.
std::string BeginTable(TableLoader& table, const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "cannot read " + file.string();
  table.Begin(file.c_str());
  if (table.Handle() == 0) return "cannot open " + file.string();
  return "";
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

std::string LoadSimTables(const std::string& folder, const std::vector<SeatChoice>& players) {
  SystemContext& context = SystemContext::Instance();
  const std::filesystem::path cards = std::filesystem::path(folder) / "data" / "cd.csv";
  const std::filesystem::path rivals = std::filesystem::path(folder) / "data" / "ai.csv";
  for (const auto& [table, file] : {std::pair<TableLoader*, std::filesystem::path>{&context.cards, cards},
                                    std::pair<TableLoader*, std::filesystem::path>{&context.ai, rivals}}) {
    const std::string problem = BeginTable(*table, file);
    if (!problem.empty()) return problem;
  }
  for (int frame = 0; context.StepLoaders() == 1 || GetASyncLoadNum() != 0; ++frame) {
    if (frame == kLoadFrameLimit) return "the tables in " + folder + "/data never finished loading";
    ScreenFlip();  // the kit's asynchronous opens advance by frames
  }
  for (int id = 0; id < kSupplyKinds; ++id)
    if (context.cards.Find(id) == nullptr)
      return cards.string() + " has no card " + std::to_string(id) + " (the supply needs cards 0 to 15)";
  for (const SeatChoice& seat : players) {
    const AiProfile* profile = context.ai.Find(seat.characterId * 100 + seat.level);
    if (profile == nullptr || profile->buyList.empty())
      return rivals.string() + " has no BUY list for character " + std::to_string(seat.characterId) + " at level " +
             std::to_string(seat.level);
  }
  return "";
}
