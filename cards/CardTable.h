// Every card kind of the game by id, read at start-up from "data/data/cd.csv".
#pragma once

#include <map>
#include <string>

#include "rules/CardRecord.h"
#include "rules/CardSet.h"
#include "rules/TableLines.h"
#include "cards/TableLoader.h"

class CardTable : public TableLoader {
 public:
  // A count (cost, resource, victory, drawCount, actionCount, buyCount) outside this range is
  // reported and read as the nearer end.
  static constexpr int kMinCount = kMinCardCount;
  static constexpr int kMaxCount = kMaxCardCount;
  // The match uses cards 0 to 15: a table lacking one is reported once it is read.
  static constexpr int kNeededCards = 16;

  // Starts loading the game's card table.
  void Begin() { TableLoader::Begin("data/data/cd.csv"); }
  // The record of a card id, or nullptr when the table has none.
  const CardRecord* Find(int id) const;
  // The sixteen kinds of the supply as the rules play them (a kind the table lacks: id only).
  CardSet Kinds() const;
  // Every record by id.
  const std::map<int, CardRecord>& Records() const { return records; }
  // The card's Shift-JIS name from the table's tenth field; a table without names (or an
  // unknown id) gives "カード" and the id, so that logs and summaries still tell kinds apart.
  const std::string& Name(int id);

 protected:
  void ParseLine(const std::string& line) override;
  void FileEnded() override;

 private:
  std::map<int, CardRecord> records;
  std::map<int, std::string> names;
};
