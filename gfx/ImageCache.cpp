#include "gfx/ImageCache.h"

#include "platform/Kit.h"

int ImageCache::GetImage(const std::string& path) {
  const auto it = images.find(path);
  if (it != images.end()) return it->second;
  const int handle = LoadGraph(path.c_str(), FALSE);
  images.emplace(path, handle);
  return handle;
}

int ImageCache::GetImageN(const std::string& base, const int n) {
  return GetImage(base + std::to_string(n) + ".png");
}

std::pair<int, int> ImageCache::GetPair(const std::string& plain, const std::string& partner, const bool bmpColours) {
  const auto p = images.find(plain);
  const auto b = images.find(partner);
  if (p != images.end() && b != images.end()) return {p->second, b->second};
  if (bmpColours) SetTransColor(0, 255, 0);
  const int plainHandle = LoadGraph(plain.c_str(), FALSE);
  const int partnerHandle = LoadGraph(partner.c_str(), FALSE);
  if (bmpColours) SetTransColor(0, 0, 0);
  // A pair cached half (one path asked for alone before) is reloaded whole; the old handle of
  // that half stays valid for whoever holds it, and goes at the next release.
  for (const auto& [path, handle] : {std::make_pair(plain, plainHandle), std::make_pair(partner, partnerHandle)}) {
    int& cached = images[path];
    if (cached > 0) superseded.push_back(cached);
    cached = handle;
  }
  return {plainHandle, partnerHandle};
}

std::pair<int, int> ImageCache::GetImagePair(const std::string& base) {
  return GetPair(base + ".png", base + "b.png", false);
}

std::pair<int, int> ImageCache::GetImagePairBmp(const std::string& base) {
  return GetPair(base + ".bmp", base + "b.bmp", true);
}

int ImageCache::GetFont(const FontDescription& d) {
  const auto it = fontsBySize.find(d.size);
  if (it != fontsBySize.end()) return it->second;
  const int handle = CreateFontToHandle(d.face.c_str(), d.size, d.thick, d.type, -1, -1, FALSE, -1);
  fontsBySize.emplace(d.size, handle);
  return handle;
}

void ImageCache::Release() {
  // Failed loads stay, so a file or face that is not there is not tried again.
  std::erase_if(images, [](const auto& entry) {
    if (entry.second <= 0) return false;
    DeleteGraph(entry.second);
    return true;
  });
  for (const int handle : superseded) DeleteGraph(handle);
  superseded.clear();
  std::erase_if(fontsBySize, [](const auto& entry) {
    if (entry.second <= 0) return false;
    DeleteFontToHandle(entry.second);
    return true;
  });
}
