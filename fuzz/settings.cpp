// libFuzzer target for settings.ini: any bytes as the file load without fault; what the game
// writes back reads as the same settings and the same lines it does not own, and writing that
// again changes nothing.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "system/Settings.h"

namespace {

std::string ReadBack(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  fuzzsupport::WriteInput("settings.ini", data, size);
  Settings first;
  if (first.Load("settings.ini") != PlayerFileRead::Read) return 0;
  fuzzsupport::Require(first.Save("settings.ini"));
  const std::string written = ReadBack("settings.ini");
  Settings second;
  fuzzsupport::Require(second.Load("settings.ini") == PlayerFileRead::Read);
  fuzzsupport::Require(second == first);
  fuzzsupport::Require(second.Kept() == first.Kept());
  fuzzsupport::Require(second.Text() == written);
  return 0;
}
