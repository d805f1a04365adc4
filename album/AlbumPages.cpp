#include "album/AlbumPages.h"

#include <string>

#include "album/AlbumCache.h"
#include "save/SaveData.h"

namespace {

// One thumbnail of a page table: the three digits of its thumbnail, then for the gallery the
// two digits of its pictures and their count, for a replay its label. flag is the save flag
// that shows it, -1 for always.
struct GallerySlot {
  int thumbnail, pictures, count, flag;
};
struct ReplaySlot {
  int thumbnail;
  const char* label;
  int flag;
};

constexpr GallerySlot kGallery[kGalleryPages][5] = {
    {{100, 10, 5, 0}, {101, 11, 5, 1}, {102, 12, 6, 2}, {103, 13, 4, 3}, {104, 14, 5, 4}},
    {{200, 20, 10, 5}, {201, 21, 8, 6}, {202, 22, 8, 7}, {203, 23, 8, 8}, {204, 24, 4, 9}},
    {{300, 30, 1, -1}, {301, 31, 1, -1}, {302, 32, 1, -1}, {303, 33, 1, -1}, {304, 34, 1, -1}},
    {{400, 40, 1, -1}, {401, 41, 1, -1}, {402, 42, 1, -1}, {403, 43, 1, -1}, {404, 44, 1, -1}},
    {{500, 50, 1, -1}, {501, 51, 1, -1}, {502, 52, 1, -1}, {503, 53, 1, -1}, {504, 54, 1, -1}},
    {{600, 60, 1, -1}, {0, 0, 0, -2}, {0, 0, 0, -2}, {0, 0, 0, -2}, {0, 0, 0, -2}},  // -2: no slot
};
constexpr ReplaySlot kReplay[kReplayPages][5] = {
    {{100, "Tavi", 0}, {101, "Orla", 1}, {102, "Kesh", 2}, {103, "Lune", 3}, {104, "Ivra", 4}},
    {{200, "Elin", 5}, {201, "Tova", 6}, {202, "Suri", 7}, {203, "Kaja", 8}, {204, "Vela", 9}},
};
constexpr const char* kReplayScripts[kReplayPages] = {"data/script/memory_01.txt", "data/script/memory_02.txt"};

bool Shown(const int flag, const uint8_t* flags) { return flag == -1 || (flag >= 0 && flags[flag] != 0); }

// Whose reward a save flag stands for: flags 0 to 4 and 5 to 9 follow the rivals in the order
// the reward script numbers them.
std::string LockedOwner(const int flag) {
  static const char* const kOwners[] = {"タヴォ", "オルラ", "ケシュ", "ルネ", "イヴロ"};
  return std::string(kOwners[flag % 5]) + (flag < 5 ? "とのおでかけ" : "と灯り祭り");
}

std::string PageLabel(const int n, const int pages) { return std::to_string(n) + " / " + std::to_string(pages); }

// The slot's place in the grid, as MakeEntry puts a thumbnail there.
Vec2 SlotPos(const int slot) {
  return {static_cast<float>(60 + 240 * (slot % 3)), static_cast<float>(170 + 210 * (slot / 3))};
}

// A locked slot stays empty; the others keep their places in the grid.
std::unique_ptr<AlbumEntry> MakeEntry(const int slot, const int thumbnail) {
  auto e = std::make_unique<AlbumEntry>();
  e->pos = SlotPos(slot);
  const auto [plain, partner] = AlbumCache().GetImagePair("data/graphic/album/thumb" + std::to_string(thumbnail));
  e->normalImage = partner;
  e->hoverImage = plain;
  e->shownImage = e->normalImage;
  return e;
}

// An unlocked reward keeps its title under the thumbnail, and is NEW until the album showed it.
void Mark(Album_Screen& page, AlbumEntry& e, const int flag, const AlbumSeen& seen) {
  if (flag < 0) return;
  e.flag = flag;
  e.isNew = !seen.Seen(flag);
  page.AddTitle(e.pos, LockedOwner(flag));
}

}  // namespace

int PageOfFlag(const int flag) { return flag < 0 ? 1 : flag / 5 + 1; }

std::unique_ptr<Album_CG_Screen> BuildGalleryPage(const int n, const AlbumSeen& seen) {
  if (n < 1 || n > kGalleryPages) return nullptr;
  uint8_t flags[SaveData::kFlagCount];
  std::copy(SaveData::Flags(), SaveData::Flags() + SaveData::kFlagCount, flags);
  auto page = std::make_unique<Album_CG_Screen>(n);
  page->background = AlbumCache().GetImage(n == kGalleryPages ? "data/graphic/album/mode1.png" : "data/graphic/album/mode0.png");
  page->SetPageLabel(PageLabel(n, kGalleryPages));
  for (int j = 0; j < 5; ++j) {
    const GallerySlot& s = kGallery[n - 1][j];
    if (s.flag >= 0 && !Shown(s.flag, flags)) page->AddLocked(SlotPos(j), LockedOwner(s.flag));
    if (!Shown(s.flag, flags)) continue;
    auto e = MakeEntry(j, s.thumbnail);
    e->text = "data/graphic/CG/CG" + std::to_string(s.pictures);
    e->imageCount = s.count;
    Mark(*page, *e, s.flag, seen);
    page->entries.push_back(std::move(e));
  }
  return page;
}

std::unique_ptr<Album_Memory_Screen> BuildReplayPage(const int n, const AlbumSeen& seen) {
  if (n < 1 || n > kReplayPages) return nullptr;
  uint8_t flags[SaveData::kFlagCount];
  std::copy(SaveData::Flags(), SaveData::Flags() + SaveData::kFlagCount, flags);
  auto page = std::make_unique<Album_Memory_Screen>(n, kReplayScripts[n - 1]);
  page->background = AlbumCache().GetImage("data/graphic/album/mode2.png");
  page->SetPageLabel(PageLabel(n, kReplayPages));
  for (int j = 0; j < 5; ++j) {
    const ReplaySlot& s = kReplay[n - 1][j];
    if (s.flag >= 0 && !Shown(s.flag, flags)) page->AddLocked(SlotPos(j), LockedOwner(s.flag));
    if (!Shown(s.flag, flags)) continue;
    auto e = MakeEntry(j, s.thumbnail);
    e->text = s.label;
    Mark(*page, *e, s.flag, seen);
    page->entries.push_back(std::move(e));
  }
  return page;
}

std::vector<ReplayStart> AllReplayStarts() {
  std::vector<ReplayStart> starts;
  for (int page = 0; page < kReplayPages; ++page)
    for (const ReplaySlot& slot : kReplay[page]) starts.push_back({kReplayScripts[page], slot.label});
  return starts;
}
