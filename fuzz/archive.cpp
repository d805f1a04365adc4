// libFuzzer target for the data archive reader: any bytes as data.dat (with no loose files) open
// or are refused without fault, and every member listed below data/ reads whole or is refused
// with a reason, never larger than the ceiling a member may have.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/KitData.h"

namespace {

// Reads every member below folder, a few folders deep.
void ReadAll(const std::string& folder, const int depth) {
  for (const FILEINFO& entry : kit::ListData(folder, "*")) {
    const std::string path = folder + "/" + entry.Name;
    if (entry.DirFlag != 0) {
      if (depth < 3) ReadAll(path, depth + 1);
      continue;
    }
    std::string bytes;
    if (kit::ReadData(path, bytes)) fuzzsupport::Require(bytes.size() <= (64u << 20));
    if (SDL_RWops* stream = kit::OpenData(path)) SDL_RWclose(stream);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput("data.dat", data, size);
  kit::CloseDataArchive();
  ReadAll("data", 0);
  for (const char* name : {"data/data/cd.csv", "data/data/ai.csv", "data/script/prolouge.txt"}) {
    std::string bytes;
    kit::ReadData(name, bytes);
  }
  return 0;
}
