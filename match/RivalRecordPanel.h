// Beside each face of the selection screen, the player's wins and losses against that rival at
// each level, as kept in the match record.
#pragma once

#include <memory>
#include <vector>

#include "cards/Kartova_ObjBase.h"
#include "match/MatchRecord.h"
#include "match/RivalBubble.h"

struct FaceIcon;
class Kartova_Graph;

class RivalRecordPanel : public Kartova_ObjBase {
 public:
  // A panel's size, and the font and width its records are written in: each level's name on
  // one line and its record under it, so the largest record (9999勝9999敗) fits the left
  // column's panels, which have no more room towards the window's edge.
  static constexpr int kWidth = 76, kHeight = 124;
  static constexpr int kRecordFontSize = 10;
  static constexpr int kTextWidth = kWidth - 12;

  // Reads the record at path (see MatchRecord); the faces are the screen's, not owned.
  RivalRecordPanel(const std::vector<std::unique_ptr<FaceIcon>>* faces, const std::string& path);
  int Draw() override;
  // The panel beside a face: on its left in the left column, else on its right, where the
  // screen has bare cloth.
  static TableBox BoxBy(const Kartova_Graph& face);

  MatchRecord record;

 private:
  const std::vector<std::unique_ptr<FaceIcon>>* faces;  // not owned
};
