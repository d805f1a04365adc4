// libFuzzer target for the computer players' table reader: any bytes as data/data/ai.csv load
// without fault, and the profiles of every key the game asks for can be read.
#include <cstdint>

#include "cards/AiTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput("data/data/ai.csv", data, size);
  AiTable table;
  table.Begin();
  while (table.Handle() != 0) table.ReadLines();
  size_t ids = 0;
  for (int character = 0; character < 8; ++character)
    for (int level = 0; level <= 3; ++level)
      if (const AiProfile* p = table.Find(character * 100 + level)) ids += p->actList.size() + p->buyList.size();
  fuzzsupport::Require(ids <= size);
  return 0;
}
