// libFuzzer target for the read marks: any bytes as a script's marks load without fault; a mark
// added is written with every mark read, and the written file loads and writes back unchanged.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "novel/ReadLog.h"

namespace {

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, const size_t size) {
  fuzzsupport::EnterScratchDir();
  std::filesystem::create_directories("marks/read");
  const std::string file = "marks/read/story.txt";
  fuzzsupport::WriteInput(file.c_str(), data, size);
  const std::string text = "「新しい行」";
  ReadLog first("marks");
  first.MarkRead("story.txt", text);
  // A file that could not be used is never written; its marks live in memory only.
  if (!first.Save() || ReadBack(file) == std::string(reinterpret_cast<const char*>(data), size)) {
    fuzzsupport::Require(first.IsRead("story.txt", text));
    return 0;
  }
  const std::string written = ReadBack(file);
  ReadLog second("marks");
  fuzzsupport::Require(second.IsRead("story.txt", text));
  const bool anotherSeen = second.IsRead("story.txt", "another");
  second.MarkRead("story.txt", "another");
  second.MarkRead("story.txt", text);
  fuzzsupport::Require(second.Save());
  const std::string again = ReadBack(file);
  // One line more (unless it was there), every line of the first write kept.
  fuzzsupport::Require(again.size() == written.size() + (anotherSeen ? 0 : 17));
  for (size_t at = 0; at < written.size(); at += 17)
    fuzzsupport::Require(again.find(written.substr(at, 17)) != std::string::npos);
  return 0;
}
