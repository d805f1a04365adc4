// libFuzzer target for the card table reader: any bytes as data/data/cd.csv load without fault,
// and every record kept has its counts within the range the match adds without overflow.
#include <cstdint>

#include "cards/CardTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput("data/data/cd.csv", data, size);
  CardTable table;
  table.Begin();
  while (table.Handle() != 0) table.ReadLines();
  for (const auto& [id, r] : table.Records()) {
    fuzzsupport::Require(id == r.id);
    for (const int count : {r.cost, r.resource, r.victory, r.drawCount, r.actionCount, r.buyCount})
      fuzzsupport::Require(count >= CardTable::kMinCount && count <= CardTable::kMaxCount);
  }
  return 0;
}
