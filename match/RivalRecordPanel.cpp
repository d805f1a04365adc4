#include "match/RivalRecordPanel.h"

#include "match/CharacterName.h"
#include "match/Kartova_Observer_Set.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"

namespace {

constexpr int kWidth = 76, kHeight = 96, kLineHeight = 16;
// Faces in the left column get the panel on their left, the others on their right, where the
// screen has bare cloth.
constexpr float kLeftColumnX = 200;

}  // namespace

RivalRecordPanel::RivalRecordPanel(const std::vector<std::unique_ptr<FaceIcon>>* f, const std::string& path) : faces(f) {
  record.Load(path);
}

int RivalRecordPanel::Draw() {
  using namespace table_panel;
  for (const auto& face : *faces) {
    const Kartova_Graph& picture = face->picture;
    // Two pixels from the face, which leaves the left column's panels clear of the window's edge.
    const int x = picture.pos.x < kLeftColumnX ? static_cast<int>(picture.pos.x) - kWidth - 2
                                                : static_cast<int>(picture.pos.x + picture.size.x) + 4;
    const int y = static_cast<int>(picture.pos.y + picture.size.y / 2) - kHeight / 2;
    Plate(x, y, x + kWidth, y + kHeight, 190);
    Text(x + 8, y + 6, Brass(), Font(kSmall - 2), "戦績");
    for (int level = 0; level < MatchRecord::kLevels; ++level) {
      const int wins = record.Wins(face->characterId, level);
      const int losses = record.Losses(face->characterId, level);
      const int lineY = y + 24 + level * kLineHeight;
      if (wins + losses == 0)
        DrawFormatStringToHandle(x + 8, lineY, Dim(), Font(kSmall - 2), "%s　―", LevelName(level));
      else
        DrawFormatStringToHandle(x + 8, lineY, Parchment(), Font(kSmall - 2), "%s %d勝%d敗", LevelName(level), wins, losses);
    }
  }
  return 0;
}
