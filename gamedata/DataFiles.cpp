#include "gamedata/DataFiles.h"

#include <dirent.h>
#include <physfs.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>

namespace gamedata {

namespace {

// The folder the archive stands for: its members are mounted below it.
const std::string kArchivedFolder = "data";

// Whether the archive could hold path: relative and below the archived folder.
bool ArchiveMayHold(const std::string& path) {
  return path.compare(0, kArchivedFolder.size() + 1, kArchivedFolder + "/") == 0;
}

bool ReadLoose(const std::string& resolved, std::string& bytes) {
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  bytes = content.str();
  return true;
}

}  // namespace

DataFiles::DataFiles(DataRoot dataRoot) : root(std::move(dataRoot)) {}

DataFiles::~DataFiles() { CloseArchive(); }

std::string DataFiles::Resolve(const std::string& path) const {
  if (path.empty() || path[0] == '/') return path;
  if (path == kArchivedFolder) return root.dataFolder;
  if (ArchiveMayHold(path)) return root.dataFolder + path.substr(kArchivedFolder.size());
  return root.folder + path;
}

// Opens the archive the first time a file is not found loose.
bool DataFiles::ArchiveOpen() {
  if (archive != ArchiveState::Unopened) return archive == ArchiveState::Open;
  archive = ArchiveState::Unusable;
  if (root.archive.empty() || !IsRegularFile(root.archive)) return false;
  if ((PHYSFS_isInit() == 0 && PHYSFS_init(nullptr) == 0) ||
      PHYSFS_mount(root.archive.c_str(), kArchivedFolder.c_str(), 0) == 0) {
    if (archiveProblem)
      archiveProblem("cannot read the data archive " + root.archive + ": " +
                     PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
    return false;
  }
  archive = ArchiveState::Open;
  return true;
}

namespace {

// Far above the largest file the game ships (about 1.5 MB): a member listed larger is refused
// before anything is unpacked, so a damaged or hostile archive cannot take the memory.
constexpr PHYSFS_sint64 kMostMemberBytes = 64LL << 20;
// Members are unpacked this much at a time, so one that holds less than listed stops early.
constexpr PHYSFS_sint64 kUnpackStep = 1LL << 20;

}  // namespace

bool DataFiles::ReadMember(const std::string& path, std::string& bytes) {
  if (!ArchiveMayHold(path) || !ArchiveOpen()) return false;
  PHYSFS_File* member = PHYSFS_openRead(path.c_str());
  if (member == nullptr) return false;
  const PHYSFS_sint64 length = PHYSFS_fileLength(member);
  const std::string archiveName = "data.dat";
  std::string why;
  if (length < 0) {
    why = "in " + archiveName + ": its size is not known";
  } else if (length > kMostMemberBytes) {
    why = "in " + archiveName + ": listed as " + std::to_string(length) + " bytes, more than the " +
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
        why = "in " + archiveName + ": listed as " + std::to_string(length) + " bytes but " +
              (code != PHYSFS_ERR_OK ? std::string("cannot be unpacked: ") + PHYSFS_getErrorByCode(code)
                                     : "holds " + std::to_string(bytes.size()));
        break;
      }
    }
  }
  PHYSFS_close(member);
  if (why.empty()) return true;
  bytes.clear();
  memberProblem = why;
  return false;
}

bool DataFiles::Read(const std::string& path, std::string& bytes, Source* from) {
  memberProblem.clear();
  const std::string resolved = Resolve(path);
  if (IsRegularFile(resolved)) {
    if (from != nullptr) *from = Source::Loose;
    return ReadLoose(resolved, bytes);  // errno tells why not
  }
  // A loose folder of that name hides a member too, as it did before there was an archive.
  const bool folder = IsDirectory(resolved);
  if (folder || !ReadMember(path, bytes)) {
    errno = folder ? EISDIR : ENOENT;
    return false;
  }
  if (from != nullptr) *from = Source::Archive;
  return true;
}

bool DataFiles::IsFile(const std::string& path) {
  const std::string resolved = Resolve(path);
  if (IsRegularFile(resolved)) return true;
  if (IsDirectory(resolved) || !ArchiveMayHold(path) || !ArchiveOpen()) return false;
  PHYSFS_Stat st{};
  return PHYSFS_stat(path.c_str(), &st) != 0 && st.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::vector<DataEntry> DataFiles::List(const std::string& folder) {
  std::vector<DataEntry> entries;
  std::set<std::string> seen;
  const std::string resolved = Resolve(folder);
  if (DIR* dir = opendir(resolved.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == ".." || !seen.insert(name).second) continue;
      struct stat st {};
      stat((resolved + "/" + name).c_str(), &st);
      entries.push_back({name, S_ISDIR(st.st_mode), static_cast<long long>(st.st_size)});
    }
    closedir(dir);
  }
  if (!ArchiveMayHold(folder + "/") || !ArchiveOpen()) return entries;
  char** names = PHYSFS_enumerateFiles(folder.c_str());
  if (names == nullptr) return entries;
  for (char** name = names; *name != nullptr; ++name) {
    PHYSFS_Stat st{};
    if (PHYSFS_stat((folder + "/" + *name).c_str(), &st) == 0 || !seen.insert(*name).second) continue;
    entries.push_back({*name, st.filetype == PHYSFS_FILETYPE_DIRECTORY, static_cast<long long>(st.filesize)});
  }
  PHYSFS_freeList(names);
  return entries;
}

std::string DataFiles::Shown(const std::string& path) {
  const std::string resolved = Resolve(path);
  if (IsRegularFile(resolved) || IsDirectory(resolved) || !ArchiveMayHold(path) || !ArchiveOpen()) return resolved;
  PHYSFS_Stat st{};
  if (PHYSFS_stat(path.c_str(), &st) == 0) return resolved;
  return root.archive + path.substr(kArchivedFolder.size());
}

void DataFiles::CloseArchive() {
  // An archive that failed to mount may still have started PhysicsFS.
  if (archive != ArchiveState::Unopened && PHYSFS_isInit() != 0) PHYSFS_deinit();
  archive = ArchiveState::Unopened;
}

}  // namespace gamedata
