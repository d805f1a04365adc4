// Files: whole-file reads behind asynchronous-looking handles, CR LF lines and folder listing;
// where the bytes come from (loose file or archive) is KitData's business.
#include <algorithm>

#include "platform/Kit.h"
#include "platform/KitBackend.h"
#include "platform/KitData.h"
#include "platform/KitState.h"

namespace kit {

namespace {

File* FindFile(const int handle) { return Get().files.Find(handle); }

bool IsReady(const File& f) { return Get().flipCount >= f.readyAtFlip; }

}  // namespace

void ShutdownFiles() {
  Get().files.Clear();
  Get().listings.Clear();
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
  kit::Get().files.ForEach([&](const kit::File& f) { pending += kit::IsReady(f) ? 0 : 1; });
  return pending;
}

int CheckHandleASyncLoad(const int handle) {
  kit::State& s = kit::Get();
  if (const kit::File* f = kit::FindFile(handle)) return kit::IsReady(*f) ? 0 : 1;
  if (kit::HandleIs(handle, kit::HandleKind::Sound)) return kit::SoundLoadState(handle);
  // Pictures and fonts load synchronously: a live handle is always ready.
  if (s.pictures.Find(handle) != nullptr || s.fonts.Find(handle) != nullptr) return 0;
  return -1;
}

int FileRead_open(const char* path, const int async) {
  kit::State& s = kit::Get();
  auto file = std::make_unique<kit::File>();
  if (path == nullptr || !kit::ReadData(path, file->data)) return 0;
  if (async != FALSE || s.asyncFlag) file->readyAtFlip = s.flipCount + kit::backend::LoadDelayFrames();
  const int handle = s.files.Add(std::move(file));
  return handle > 0 ? handle : 0;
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
  if (kit::FindFile(handle) == nullptr) return -1;
  kit::Get().files.Remove(handle);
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
  return kit::Get().listings.Add(std::move(listing));
}

namespace {
kit::Listing* FindListing(const int handle) { return kit::Get().listings.Find(handle); }
}  // namespace

int FileRead_findNext(const int findHandle, FILEINFO* info) {
  kit::Listing* l = FindListing(findHandle);
  if (l == nullptr || l->next >= l->entries.size()) return -1;
  *info = l->entries[l->next++];
  return 0;
}

int FileRead_findClose(const int findHandle) {
  if (FindListing(findHandle) == nullptr) return -1;
  kit::Get().listings.Remove(findHandle);
  return 0;
}
