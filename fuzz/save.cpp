// libFuzzer target for the save loader: any bytes as the save file load without fault into
// flags that are each 0 or 1, and are written back as exactly those ten bytes.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "save/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput(SaveData::path.c_str(), data, size);
  SaveData::Load();
  const std::string flags(reinterpret_cast<const char*>(SaveData::Flags()), SaveData::kFlagCount);
  for (const char f : flags) fuzzsupport::Require(f == 0 || f == 1);
  fuzzsupport::Require(SaveData::Save());
  std::ifstream in(SaveData::path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fuzzsupport::Require(written == flags);
  return 0;
}
