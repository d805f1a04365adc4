// The game's files as every program reads them: a path below data/ comes from the loose file
// when there is one, otherwise from the member of that name in the data archive (a zip read
// through PhysicsFS). Knows nothing of SDL or the kit, so the tools read an installed data.dat
// exactly as the game does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamedata/DataRoot.h"

namespace gamedata {

// One entry of a listing.
struct DataEntry {
  std::string name;  // no folder
  bool isFolder = false;
  long long size = 0;
};

// PhysicsFS keeps one state per process, so there is one archive reader at a time: a program
// holds a single DataFiles.
class DataFiles {
 public:
  enum class Source { Loose, Archive };

  explicit DataFiles(DataRoot root);
  ~DataFiles();
  DataFiles(const DataFiles&) = delete;
  DataFiles& operator=(const DataFiles&) = delete;

  const DataRoot& Root() const { return root; }
  // Where a relative path lies on disk: "data/..." in the data folder, anything else in the
  // root's folder; an absolute path is returned as it is.
  std::string Resolve(const std::string& path) const;
  // The whole file at path, loose first, then the archive's member; false with errno set
  // (ENOENT when neither holds it, EISDIR for a loose folder of that name, the system's reason
  // for a loose file that cannot be read). from, when given, tells which one was read.
  bool Read(const std::string& path, std::string& bytes, Source* from = nullptr);
  // After a Read that failed on a member the archive holds but that cannot be unpacked (listed
  // too large, or holding less than listed): why, in one line; otherwise "".
  const std::string& MemberProblem() const { return memberProblem; }
  // Whether path names a file, loose or in the archive.
  bool IsFile(const std::string& path);
  // The entries of folder, loose ones first, a loose entry hiding a member of the same name; in
  // no particular order.
  std::vector<DataEntry> List(const std::string& folder);
  // How messages name path: the loose file's path, or the archive's path followed by the path
  // below data/ for a member.
  std::string Shown(const std::string& path);
  // Lets the archive go; the next read that needs it opens it again.
  void CloseArchive();
  // Told once, with a one-line reason, when the archive is there but cannot be read (every
  // file in it then reads as missing). A missing archive is not told: the loose folder is all.
  void OnArchiveProblem(std::function<void(const std::string&)> tell) { archiveProblem = std::move(tell); }

 private:
  enum class ArchiveState { Unopened, Open, Unusable };
  bool ArchiveOpen();
  bool ReadMember(const std::string& path, std::string& bytes);

  DataRoot root;
  ArchiveState archive = ArchiveState::Unopened;
  std::string memberProblem;
  std::function<void(const std::string&)> archiveProblem;
};

}  // namespace gamedata
