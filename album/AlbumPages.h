#pragma once

#include <memory>
#include <vector>

#include "album/Album_CG_Screen.h"
#include "album/AlbumSeen.h"
#include "album/Album_Memory_Screen.h"

constexpr int kGalleryPages = 6;
constexpr int kReplayPages = 2;

// Gallery page n (1 to 6) as the save flags stand now, or nullptr for another n; rewards not
// in seen are marked NEW.
std::unique_ptr<Album_CG_Screen> BuildGalleryPage(int n, const AlbumSeen& seen = {});
// Scene-replay page n (1 to 2) as the save flags stand now, or nullptr for another n.
std::unique_ptr<Album_Memory_Screen> BuildReplayPage(int n, const AlbumSeen& seen = {});
// The page (of either mode) holding the reward of save flag; 1 for -1.
int PageOfFlag(int flag);

// Where the album starts a replay: the script and the label, for every slot of every page.
struct ReplayStart {
  const char* script;
  const char* label;
};
std::vector<ReplayStart> AllReplayStarts();
