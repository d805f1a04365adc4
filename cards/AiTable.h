// The computer players' lists by character and level, read at start-up from "data/data/ai.csv".
#pragma once

#include <map>
#include <string>

#include "rules/AiProfile.h"
#include "cards/TableLoader.h"

class AiTable : public TableLoader {
 public:
  // Starts loading the game's computer players' table.
  void Begin() { TableLoader::Begin("data/data/ai.csv"); }
  // The profile of characterId * 100 + level, or nullptr.
  const AiProfile* Find(int key) const;

 protected:
  void ParseLine(const std::string& line) override;

 private:
  std::map<int, AiProfile> profiles;
};
