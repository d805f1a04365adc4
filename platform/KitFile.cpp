// Files: whole-file reads behind asynchronous-looking handles, CR LF lines and folder listing;
// where the bytes come from (loose file or archive) is KitData's business.
#include <algorithm>

#include "platform/Kit.h"
#include "platform/KitData.h"
#include "platform/KitState.h"

namespace kit {

namespace {

struct Listing {
  std::vector<FILEINFO> entries;
  size_t next = 0;
};
std::vector<std::unique_ptr<Listing>> gListings;

File* FindFile(const int handle) {
  State& s = Get();
  if (!HandleIs(handle, HandleKind::File)) return nullptr;
  const int index = HandleIndex(handle);
  if (index < 0 || index >= static_cast<int>(s.files.size())) return nullptr;
  return s.files[static_cast<size_t>(index)].get();
}

bool IsReady(const File& f) { return Get().flipCount >= f.readyAtFlip; }

}  // namespace

void ShutdownFiles() {
  Get().files.clear();
  gListings.clear();
  CloseDataArchive();
}

}  // namespace kit

int SetUseDXArchiveFlag(const int /*flag*/) { return 0; }

int SetDXArchiveExtension(const char* /*extension*/) { return 0; }

int SetUseASyncLoadFlag(const int flag) {
  kit::Get().asyncFlag = flag != FALSE;
  return 0;
}

int GetASyncLoadNum() {
  int pending = 0;
  for (const auto& f : kit::Get().files)
    if (f != nullptr && !kit::IsReady(*f)) ++pending;
  return pending;
}

int CheckHandleASyncLoad(const int handle) {
  kit::State& s = kit::Get();
  if (const kit::File* f = kit::FindFile(handle)) return kit::IsReady(*f) ? 0 : 1;
  if (kit::HandleIs(handle, kit::HandleKind::Sound)) return kit::SoundLoadState(handle);
  // Pictures and fonts load synchronously: a live handle is always ready.
  const auto live = [&](const auto& table, const kit::HandleKind kind) {
    if (!kit::HandleIs(handle, kind)) return false;
    const int index = kit::HandleIndex(handle);
    return index >= 0 && index < static_cast<int>(table.size()) && table[static_cast<size_t>(index)] != nullptr;
  };
  if (live(s.pictures, kit::HandleKind::Graph) || live(s.fonts, kit::HandleKind::Font))
    return 0;
  return -1;
}

int FileRead_open(const char* path, const int async) {
  kit::State& s = kit::Get();
  auto file = std::make_unique<kit::File>();
  if (path == nullptr || !kit::ReadData(path, file->data)) return 0;
  if ((async != FALSE || s.asyncFlag) && s.headless) file->readyAtFlip = s.flipCount + s.asyncDelayFrames;
  s.files.push_back(std::move(file));
  return kit::MakeHandle(kit::HandleKind::File, static_cast<int>(s.files.size()) - 1);
}

int FileRead_gets(char* buf, const int size, const int handle) {
  kit::File* f = kit::FindFile(handle);
  if (f == nullptr || buf == nullptr || size <= 0 || !kit::IsReady(*f)) return -1;
  if (f->pos >= f->data.size()) {
    buf[0] = '\0';
    return -1;
  }
  const std::string& d = f->data;
  const auto atLineEnd = [&](const size_t p) { return p + 1 < d.size() && d[p] == '\r' && d[p + 1] == '\n'; };
  int n = 0;
  while (f->pos < d.size() && !atLineEnd(f->pos) && n < size - 1) buf[n++] = d[f->pos++];
  // The line end is taken with the line even when the line exactly filled the buffer, so it
  // never comes back as an extra empty line.
  if (atLineEnd(f->pos)) f->pos += 2;
  buf[n] = '\0';
  return n;
}

int FileRead_eof(const int handle) {
  const kit::File* f = kit::FindFile(handle);
  return f == nullptr || f->pos >= f->data.size() ? 1 : 0;
}

int FileRead_close(const int handle) {
  kit::State& s = kit::Get();
  if (kit::FindFile(handle) == nullptr) return -1;
  s.files[static_cast<size_t>(kit::HandleIndex(handle))].reset();
  return 0;
}

int FileRead_findFirst(const char* pattern, FILEINFO* info) {
  const std::string full(pattern);
  const size_t slash = full.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : full.substr(0, slash);
  const std::string mask = slash == std::string::npos ? full : full.substr(slash + 1);
  auto listing = std::make_unique<kit::Listing>();
  listing->entries = kit::ListData(folder, mask);
  if (listing->entries.empty()) return -1;
  // Sorted, so every run loads in the same order whatever the file system returns.
  std::sort(listing->entries.begin(), listing->entries.end(),
            [](const FILEINFO& a, const FILEINFO& b) { return std::string(a.Name) < std::string(b.Name); });
  *info = listing->entries[0];
  listing->next = 1;
  kit::gListings.push_back(std::move(listing));
  return kit::MakeHandle(kit::HandleKind::Find, static_cast<int>(kit::gListings.size()) - 1);
}

namespace {
kit::Listing* FindListing(const int handle) {
  if (!kit::HandleIs(handle, kit::HandleKind::Find)) return nullptr;
  const int index = kit::HandleIndex(handle);
  if (index < 0 || index >= static_cast<int>(kit::gListings.size())) return nullptr;
  return kit::gListings[static_cast<size_t>(index)].get();
}
}  // namespace

int FileRead_findNext(const int findHandle, FILEINFO* info) {
  kit::Listing* l = FindListing(findHandle);
  if (l == nullptr || l->next >= l->entries.size()) return -1;
  *info = l->entries[l->next++];
  return 0;
}

int FileRead_findClose(const int findHandle) {
  if (FindListing(findHandle) == nullptr) return -1;
  kit::gListings[static_cast<size_t>(kit::HandleIndex(findHandle))].reset();
  return 0;
}
