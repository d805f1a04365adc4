// The game's files as the kit hands them out: whole reads, SDL streams and listings over
// gamedata's reader, with a line for every file that cannot be read.
#include "platform/KitData.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/FaultReport.h"
#include "platform/KitState.h"

#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/games/velmora"
#endif

namespace kit {

namespace {

void UseData(const gamedata::DataRoot& root) {
  Get().data = std::make_unique<gamedata::DataFiles>(root);
  // Every file in an unreadable archive will look missing: one line says why.
  Get().data->OnArchiveProblem([](const std::string& why) { ReportLine(why); });
}

// The player's --data folder when one was named, otherwise the first folder holding the game's
// data: the working directory, the executable's folder (a build), then the installed data
// folder found from the executable, so the game starts from anywhere and an installed prefix
// may be moved.
gamedata::DataFiles& Data() {
  std::unique_ptr<gamedata::DataFiles>& data = Get().data;
  if (data == nullptr) UseData(gamedata::FindDataRoot(VELMORA_INSTALLED_DATA "/"));
  return *data;
}

// A member's bytes as an SDL stream; the stream owns them and frees them when closed.
struct MemberStream {
  std::string bytes;
  Sint64 pos = 0;
};

MemberStream& StreamOf(SDL_RWops* rw) { return *static_cast<MemberStream*>(rw->hidden.unknown.data1); }

Sint64 StreamSize(SDL_RWops* rw) { return static_cast<Sint64>(StreamOf(rw).bytes.size()); }

Sint64 StreamSeek(SDL_RWops* rw, const Sint64 offset, const int whence) {
  MemberStream& m = StreamOf(rw);
  const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? m.pos : StreamSize(rw);
  const Sint64 to = base + offset;
  if (to < 0 || to > StreamSize(rw)) return SDL_SetError("seek outside the archive member");
  m.pos = to;
  return to;
}

size_t StreamRead(SDL_RWops* rw, void* ptr, const size_t size, const size_t maxnum) {
  MemberStream& m = StreamOf(rw);
  if (size == 0) return 0;
  const size_t whole = std::min(maxnum, (m.bytes.size() - static_cast<size_t>(m.pos)) / size);
  std::copy_n(m.bytes.data() + m.pos, whole * size, static_cast<char*>(ptr));
  m.pos += static_cast<Sint64>(whole * size);
  return whole;
}

size_t StreamWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

int StreamClose(SDL_RWops* rw) {
  delete &StreamOf(rw);
  SDL_FreeRW(rw);
  return 0;
}

// With VELMORA_TIMING set, each file read is reported with its source, so whoever measures the
// start can see what was read when, and from where.
void ReportRead(const std::string& path, const char* source) {
  const State& s = Get();
  if (!s.timing) return;
  char at[32];
  std::snprintf(at, sizeof at, "%.1f ms",
                static_cast<double>(SDL_GetPerformanceCounter() - s.processStartTicks) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency()));
  ReportLine(path + " read from " + source + " at " + at);
}

}  // namespace

std::string ResolvePath(const std::string& path) { return Data().Resolve(path); }

gamedata::DataPlace WhereDataLies() { return Data().Root().place; }

std::string DataFolder() { return Data().Root().folder; }

}  // namespace kit

long long LooseFileStamp(const std::string& path) {
  struct stat info {};
  if (stat(kit::ResolvePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

namespace kit {

bool ReadData(const std::string& path, std::string& bytes) {
  gamedata::DataFiles::Source from = gamedata::DataFiles::Source::Loose;
  if (!Data().Read(path, bytes, &from)) {
    // A member that is there but cannot be unpacked says why; anything else, the system's reason.
    const std::string& member = Data().MemberProblem();
    ReportFault(member.empty() ? "cannot open " + SystemReason(path) : "cannot open " + path + ": " + member);
    return false;
  }
  ReportRead(path, from == gamedata::DataFiles::Source::Loose ? "a loose file" : "data.dat");
  return true;
}

SDL_RWops* OpenData(const std::string& path) {
  auto member = std::make_unique<MemberStream>();
  const std::string resolved = ResolvePath(path);
  struct stat info {};
  if (stat(resolved.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    ReportRead(path, "a loose file");
    SDL_RWops* file = SDL_RWFromFile(resolved.c_str(), "rb");
    if (file == nullptr) ReportFault("cannot open " + path + ": " + SDL_GetError());
    return file;
  }
  if (!ReadData(path, member->bytes)) return nullptr;
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->size = StreamSize;
  rw->seek = StreamSeek;
  rw->read = StreamRead;
  rw->write = StreamWrite;
  rw->close = StreamClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = member.release();
  return rw;
}

std::vector<FILEINFO> ListData(const std::string& folder, const std::string& mask) {
  std::vector<FILEINFO> entries;
  for (const gamedata::DataEntry& entry : Data().List(folder)) {
    if (entry.name.size() >= sizeof(FILEINFO::Name) || fnmatch(mask.c_str(), entry.name.c_str(), 0) != 0) continue;
    FILEINFO fi{};
    entry.name.copy(fi.Name, entry.name.size());
    fi.DirFlag = entry.isFolder ? 1 : 0;
    fi.Size = entry.size;
    entries.push_back(fi);
  }
  return entries;
}

void CloseDataArchive() {
  if (Get().data != nullptr) Get().data->CloseArchive();
}

}  // namespace kit

int SetDataFolder(const char* folder) {
  const std::optional<gamedata::DataRoot> root = gamedata::NamedDataRoot(folder);
  if (!root.has_value()) return -1;
  kit::UseData(*root);
  return 0;
}
