// Beside each face of the selection screen, the player's wins and losses against that rival at
// each level, as kept in the match record.
#pragma once

#include <memory>
#include <vector>

#include "cards/Kartova_ObjBase.h"
#include "match/MatchRecord.h"

struct FaceIcon;

class RivalRecordPanel : public Kartova_ObjBase {
 public:
  // Reads the record at path (see MatchRecord); the faces are the screen's, not owned.
  RivalRecordPanel(const std::vector<std::unique_ptr<FaceIcon>>* faces, const std::string& path);
  int Draw() override;

  MatchRecord record;

 private:
  const std::vector<std::unique_ptr<FaceIcon>>* faces;  // not owned
};
