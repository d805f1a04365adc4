// The game's files: the data folder's place, loose files, and the data archive read through
// PhysicsFS.
#include "platform/KitData.h"

#include <dirent.h>
#include <fnmatch.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/FaultReport.h"
#include "platform/KitState.h"

#ifndef VELMORA_INSTALLED_DATA
#define VELMORA_INSTALLED_DATA "../share/games/velmora"
#endif

namespace kit {

namespace {

// The folder the archive stands for, and the archive's name beside it.
const std::string kArchivedFolder = "data";
const std::string kArchiveName = "data.dat";

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A folder holds the game's data when it has data/ or the archive.
bool HoldsData(const std::string& folder) {
  return IsDirectory(folder + kArchivedFolder) || IsRegularFile(folder + kArchiveName);
}

// The working directory when it holds data, otherwise the executable's folder (a build), then
// the installed data folder found from the executable, so the game starts from anywhere and an
// installed prefix may be moved.
DataRoot FindDataRoot() {
  if (HoldsData("")) return {"", DataPlace::WorkDir};
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return {};
  std::string dir(exe, static_cast<size_t>(n));
  const size_t slash = dir.rfind('/');
  if (slash == std::string::npos) return {};
  dir.resize(slash + 1);
  if (HoldsData(dir)) return {dir, DataPlace::BesideProgram};
  const std::string installed = dir + VELMORA_INSTALLED_DATA + "/";
  if (HoldsData(installed)) return {installed, DataPlace::Installed};
  return {};
}

const DataRoot& Root() {
  std::optional<DataRoot>& root = Get().dataRoot;
  if (!root.has_value()) root = FindDataRoot();
  return *root;
}

// Opens the archive the first time a file is not found loose. A missing archive is silent (the
// loose folder is then all there is); one that is there but cannot be read gets one line, as
// every file in it will look missing.
bool ArchiveOpen() {
  ArchiveState& state = Get().archive;
  if (state != ArchiveState::Unopened) return state == ArchiveState::Open;
  state = ArchiveState::Unusable;
  const std::string archive = ResolvePath(kArchiveName);
  if (!IsRegularFile(archive)) return false;
  if ((PHYSFS_isInit() == 0 && PHYSFS_init(nullptr) == 0) ||
      PHYSFS_mount(archive.c_str(), kArchivedFolder.c_str(), 0) == 0) {
    std::fprintf(stderr, "velmora: cannot read the data archive %s: %s\n", archive.c_str(),
                 PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return false;
  }
  state = ArchiveState::Open;
  return true;
}

// Whether the archive could hold path: relative and below the archived folder.
bool ArchiveMayHold(const std::string& path) {
  return path.compare(0, kArchivedFolder.size() + 1, kArchivedFolder + "/") == 0;
}

// Far above the largest file the game ships (about 1.5 MB): a member listed larger is refused
// before anything is unpacked, so a damaged or hostile archive cannot take the memory.
constexpr PHYSFS_sint64 kMostMemberBytes = 64LL << 20;
// Members are unpacked this much at a time, so one that holds less than listed stops early.
constexpr PHYSFS_sint64 kUnpackStep = 1LL << 20;

// Why a member could not be read, or "" when it was; NotThere when the archive does not hold it.
const std::string kNotThere = "not there";

std::string ReadMember(const std::string& path, std::string& bytes) {
  if (!ArchiveMayHold(path) || !ArchiveOpen()) return kNotThere;
  PHYSFS_File* member = PHYSFS_openRead(path.c_str());
  if (member == nullptr) {
    const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    return code == PHYSFS_ERR_NOT_FOUND ? kNotThere : std::string("in ") + kArchiveName + ": " + PHYSFS_getErrorByCode(code);
  }
  const PHYSFS_sint64 length = PHYSFS_fileLength(member);
  std::string why;
  if (length < 0) {
    why = "in " + kArchiveName + ": its size is not known";
  } else if (length > kMostMemberBytes) {
    why = "in " + kArchiveName + ": listed as " + std::to_string(length) + " bytes, more than the " +
          std::to_string(kMostMemberBytes) + " a file of the game may have; not unpacked";
  } else {
    bytes.clear();
    bytes.reserve(static_cast<size_t>(length));
    while (static_cast<PHYSFS_sint64>(bytes.size()) < length) {
      const size_t had = bytes.size();
      const PHYSFS_sint64 step = std::min(kUnpackStep, length - static_cast<PHYSFS_sint64>(had));
      bytes.resize(had + static_cast<size_t>(step));
      const PHYSFS_sint64 got = PHYSFS_readBytes(member, bytes.data() + had, static_cast<PHYSFS_uint64>(step));
      if (got != step) {
        bytes.resize(had + static_cast<size_t>(std::max<PHYSFS_sint64>(got, 0)));
        const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
        why = "in " + kArchiveName + ": listed as " + std::to_string(length) + " bytes but " +
              (code != PHYSFS_ERR_OK ? std::string("cannot be unpacked: ") + PHYSFS_getErrorByCode(code)
                                     : "holds " + std::to_string(bytes.size()));
        break;
      }
    }
  }
  PHYSFS_close(member);
  if (!why.empty()) bytes.clear();
  return why;
}

bool ReadLoose(const std::string& resolved, std::string& bytes) {
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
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
  std::fprintf(stderr, "velmora: %s read from %s at %.1f ms\n", path.c_str(), source,
               static_cast<double>(SDL_GetPerformanceCounter() - s.processStartTicks) * 1000.0 /
                   static_cast<double>(SDL_GetPerformanceFrequency()));
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return Root().prefix + path;
}

DataPlace WhereDataLies() { return Root().place; }

bool ReadData(const std::string& path, std::string& bytes) {
  const std::string resolved = ResolvePath(path);
  if (IsRegularFile(resolved)) {
    ReportRead(path, "a loose file");
    if (ReadLoose(resolved, bytes)) return true;
    ReportFault("cannot open " + SystemReason(path));
    return false;
  }
  // A loose folder of that name hides a member too, as it did before there was an archive.
  const bool folder = IsDirectory(resolved);
  const std::string why = folder ? kNotThere : ReadMember(path, bytes);
  if (why == kNotThere) {
    errno = folder ? EISDIR : ENOENT;
    ReportFault("cannot open " + SystemReason(path));
    return false;
  }
  if (!why.empty()) {
    ReportFault("cannot open " + path + ": " + why);
    return false;
  }
  ReportRead(path, kArchiveName.c_str());
  return true;
}

SDL_RWops* OpenData(const std::string& path) {
  auto member = std::make_unique<MemberStream>();
  const std::string resolved = ResolvePath(path);
  if (IsRegularFile(resolved)) {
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
  std::set<std::string> seen;
  const auto add = [&](const std::string& name, const bool isFolder, const long long size) {
    if (name.size() >= sizeof(FILEINFO::Name) || fnmatch(mask.c_str(), name.c_str(), 0) != 0) return;
    if (!seen.insert(name).second) return;
    FILEINFO fi{};
    name.copy(fi.Name, name.size());
    fi.DirFlag = isFolder ? 1 : 0;
    fi.Size = size;
    entries.push_back(fi);
  };
  const std::string resolved = ResolvePath(folder);
  if (DIR* dir = opendir(resolved.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat st {};
      stat((resolved + "/" + name).c_str(), &st);
      add(name, S_ISDIR(st.st_mode), static_cast<long long>(st.st_size));
    }
    closedir(dir);
  }
  if (!ArchiveMayHold(folder + "/") || !ArchiveOpen()) return entries;
  char** names = PHYSFS_enumerateFiles(folder.c_str());
  if (names == nullptr) return entries;
  for (char** name = names; *name != nullptr; ++name) {
    PHYSFS_Stat st{};
    if (PHYSFS_stat((folder + "/" + *name).c_str(), &st) == 0) continue;
    add(*name, st.filetype == PHYSFS_FILETYPE_DIRECTORY, static_cast<long long>(st.filesize));
  }
  PHYSFS_freeList(names);
  return entries;
}

void CloseDataArchive() {
  if (PHYSFS_isInit() != 0) PHYSFS_deinit();
  Get().archive = ArchiveState::Unopened;
}

}  // namespace kit
