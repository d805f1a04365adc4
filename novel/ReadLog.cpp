#include "novel/ReadLog.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Kit.h"
#include "save/AtomicFile.h"
#include "system/SystemContext.h"

namespace {

// FNV-1a: stable across runs and machines, which std::hash is not promised to be.
uint64_t Hash(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

ReadLog::ReadLog(std::string dataFolder) : folder(std::move(dataFolder)) {}

std::string ReadLog::FileOf(const std::string& script) const {
  return folder + "/read/" + std::filesystem::path(script).filename().string();
}

ReadLog::Marks& ReadLog::Of(const std::string& script) {
  const auto found = scripts.find(script);
  if (found != scripts.end()) return found->second;
  Marks& marks = scripts[script];
  if (folder.empty()) return marks;
  // One hash a line in hexadecimal; anything else on a line is passed over.
  if (std::FILE* f = std::fopen(FileOf(script).c_str(), "r")) {
    char line[64];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      uint64_t h = 0;
      if (std::sscanf(line, "%" SCNx64, &h) == 1) marks.hashes.insert(h);
    }
    std::fclose(f);
  }
  return marks;
}

bool ReadLog::IsRead(const std::string& script, const std::string& text) { return Of(script).hashes.count(Hash(text)) != 0; }

void ReadLog::MarkRead(const std::string& script, const std::string& text) {
  Marks& marks = Of(script);
  if (marks.hashes.insert(Hash(text)).second) marks.changed = true;
}

bool ReadLog::Save() {
  if (folder.empty()) return true;
  bool ok = true;
  for (auto& [script, marks] : scripts) {
    if (!marks.changed) continue;
    std::error_code error;
    std::filesystem::create_directories(folder + "/read", error);
    std::string text;
    char line[24];
    for (const uint64_t h : marks.hashes) {
      std::snprintf(line, sizeof line, "%016" PRIx64 "\n", h);
      text += line;
    }
    if (WriteFileAtomically(FileOf(script), text)) marks.changed = false;
    else ok = false;
  }
  return ok;
}

ReadLog& ReadMarks() {
  std::unique_ptr<ReadLog>& marks = SystemContext::Instance().readMarks;
  if (marks == nullptr) marks = std::make_unique<ReadLog>(UserDataDir());
  return *marks;
}
