/*
 * Checks the card table and then the rival table that belong to a script folder, adding what it
 * finds to the caller's list. Read yields a table's text only when it is present and usable; a
 * missing table is no finding. The cards must come first, because the rival entries are checked
 * against the card ids gathered from them.
 */
#include "TableFolderCheck.h"

#include <set>

#include "CardClaims.h"
#include "TableCheck.h"
#include "TableText.h"

namespace {

// Reads one table; false (with a finding when it exists but cannot be read) when it is unusable.
bool Read(const ScriptFolder& folder, const std::string& path, const std::string& shown, std::string& sjis,
          Findings& out) {
  if (!folder.HasDataFile(path)) return false;
  std::string bytes;
  if (!folder.data->Read(path, bytes)) {
    out.push_back({shown, 1, "cannot read the file"});
    return false;
  }
  TableText text = TableTextFromBytes(std::move(bytes));
  if (!text.problem.empty()) {
    out.push_back({shown, text.problemLine, text.problem});
    return false;
  }
  sjis = std::move(text.sjis);
  return true;
}

void Add(const std::string& path, const std::vector<TableFinding>& found, Findings& out) {
  for (const TableFinding& f : found) out.push_back({path, f.line, f.message});
}

}  // namespace

void CheckTablesBeside(const ScriptFolder& folder, Findings& out) {
  const std::string cards = folder.Shown("data/data/cd.csv");
  const std::string rivals = folder.Shown("data/data/ai.csv");
  std::set<int> ids;
  std::string sjis;
  if (Read(folder, "data/data/cd.csv", cards, sjis, out)) {
    Add(cards, CheckCardTable(sjis, ids), out);
    CheckCardClaims(folder, sjis, cards, out);
  } else {
    // Also reached when cd.csv exists but cannot be used, so that a broken card table does not
    // make every rival entry look wrong.
    for (int id = 0; id <= 15; ++id) ids.insert(id);  // entries are then checked against the game's ids
  }
  if (Read(folder, "data/data/ai.csv", rivals, sjis, out)) Add(rivals, CheckRivalTable(sjis, ids, true), out);
}
