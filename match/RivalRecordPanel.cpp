#include "match/RivalRecordPanel.h"

#include <algorithm>

#include "match/CharacterName.h"
#include "match/Kartova_Observer_Set.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"

namespace {

constexpr int kMostShown = 9999;
constexpr int kLevelHeight = 26;
// Faces in the left column get the panel on their left, the others on their right, where the
// screen has bare cloth.
constexpr float kLeftColumnX = 200;

}  // namespace

RivalRecordPanel::RivalRecordPanel(const std::vector<std::unique_ptr<FaceIcon>>* f, const std::string& path) : faces(f) {
  record.Load(path);
}

TableBox RivalRecordPanel::BoxBy(const Kartova_Graph& picture) {
  // Two pixels from the face, which leaves the left column's panels clear of the window's edge.
  const int x = picture.pos.x < kLeftColumnX ? static_cast<int>(picture.pos.x) - kWidth - 2
                                              : static_cast<int>(picture.pos.x + picture.size.x) + 4;
  const int y = static_cast<int>(picture.pos.y + picture.size.y / 2) - kHeight / 2;
  return {x, y, kWidth, kHeight};
}

int RivalRecordPanel::Draw() {
  using namespace table_panel;
  for (const auto& face : *faces) {
    const TableBox box = BoxBy(face->picture);
    const int x = box.x, y = box.y;
    Plate(x, y, x + kWidth, y + kHeight, 190);
    Text(x + 8, y + 6, Brass(), Font(kSmall - 2), "戦績");
    for (int level = 0; level < MatchRecord::kLevels; ++level) {
      // Past 9999 a record is shown as 9999, the most the panel has room for: no player gets there.
      const int wins = std::min(record.Wins(face->characterId, level), kMostShown);
      const int losses = std::min(record.Losses(face->characterId, level), kMostShown);
      const int lineY = y + 22 + level * kLevelHeight;
      Text(x + 8, lineY, Dim(), Font(kSmall - 4), LevelName(level));
      if (wins + losses == 0)
        Text(x + 10, lineY + 11, Dim(), Font(kRecordFontSize), "―");
      else
        DrawFormatStringToHandle(x + 10, lineY + 11, Parchment(), Font(kRecordFontSize), "%d勝%d敗", wins, losses);
    }
  }
  return 0;
}
