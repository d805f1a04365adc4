#include "TableFolderCheck.h"

#include <filesystem>
#include <set>

#include "TableCheck.h"
#include "TableText.h"

namespace fs = std::filesystem;

namespace {

// Reads one table; false (with a finding when it exists but cannot be read) when it is unusable.
bool Read(const std::string& path, std::string& sjis, Findings& out) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  TableText text = ReadTableText(path);
  if (!text.problem.empty()) {
    out.push_back({path, text.problemLine, text.problem});
    return false;
  }
  sjis = std::move(text.sjis);
  return true;
}

void Add(const std::string& path, const std::vector<TableFinding>& found, Findings& out) {
  for (const TableFinding& f : found) out.push_back({path, f.line, f.message});
}

}  // namespace

void CheckTablesBeside(const std::string& scriptDir, Findings& out) {
  const fs::path tables = fs::path(scriptDir).lexically_normal().parent_path() / "data";
  const std::string cards = (tables / "cd.csv").string();
  const std::string rivals = (tables / "ai.csv").string();
  std::set<int> ids;
  std::string sjis;
  if (Read(cards, sjis, out)) {
    Add(cards, CheckCardTable(sjis, ids), out);
  } else {
    for (int id = 0; id <= 15; ++id) ids.insert(id);  // entries are then checked against the game's ids
  }
  if (Read(rivals, sjis, out)) Add(rivals, CheckRivalTable(sjis, ids, true), out);
}
