#include "save/SaveData.h"

#include <unistd.h>

#include <cstdio>
#include <string>

const char* SaveData::path = "save000.sav";
uint8_t SaveData::flags[SaveData::kFlagCount] = {};

void SaveData::Load() {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return;
  for (int i = 0; i < kFlagCount; ++i) {
    const int c = std::fgetc(f);
    if (c == EOF) break;
    flags[i] = static_cast<uint8_t>(c);
  }
  std::fclose(f);
}

bool SaveData::Save() {
  const std::string temporary = std::string(path) + ".tmp";
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(flags, 1, kFlagCount, f) == static_cast<size_t>(kFlagCount);
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  // Only a complete file replaces the old one.
  if (!ok || std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

void SaveData::Set(const int index) {
  if (index >= 0 && index < kFlagCount) flags[index] = 1;
}

bool SaveData::IsSet(const int index) { return index >= 0 && index < kFlagCount && flags[index] != 0; }
