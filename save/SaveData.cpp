#include "save/SaveData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/FaultReport.h"
#include "save/AtomicFile.h"

std::string SaveData::path = SaveData::kDefaultPath;
uint8_t SaveData::flags[SaveData::kFlagCount] = {};

std::string SaveData::writeFault;

void SaveData::Load() {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // No file yet is the first run, not a fault.
  if (f == nullptr && errno != ENOENT) ReportFault("cannot read " + SystemReason(path));
  for (int i = 0; f != nullptr && i < kFlagCount; ++i) {
    const int c = std::fgetc(f);
    if (c == EOF) {
      if (std::ferror(f) != 0) ReportFault("cannot read " + SystemReason(path));
      break;
    }
    // Only 1 unlocks: a stray byte of a damaged file must not open a scene.
    flags[i] = c == 1 ? 1 : 0;
  }
  if (f != nullptr) std::fclose(f);
  ProbeWrite();
}

void SaveData::ProbeWrite() {
  // The temporary file Save writes first must be possible, and no folder may stand where the
  // file goes; the probe leaves nothing behind.
  const std::string temporary = path + ".tmp";
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return NoteWriteFault();
  }
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0 && errno != EEXIST) return NoteWriteFault();
  if (fd >= 0) {
    close(fd);
    unlink(temporary.c_str());
  }
}

void SaveData::NoteWriteFault() {
  writeFault = SystemReason(path);
  ReportFault("cannot write " + writeFault);
}

bool SaveData::Save() {
  if (!WriteFileAtomically(path, std::string(reinterpret_cast<const char*>(flags), kFlagCount))) {
    NoteWriteFault();
    return false;
  }
  writeFault.clear();
  return true;
}

void SaveData::Set(const int index) {
  if (index >= 0 && index < kFlagCount) flags[index] = 1;
}

bool SaveData::IsSet(const int index) { return index >= 0 && index < kFlagCount && flags[index] != 0; }
