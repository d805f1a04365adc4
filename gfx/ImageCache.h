// A load-once cache: pictures by full path, picture pairs and fonts. A file is loaded at most
// once until its pictures are released, and a failed load (-1) is not retried in the run.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gfx/FontDescription.h"

class ImageCache {
 public:
  // The picture at path, loaded on the first request.
  int GetImage(const std::string& path);
  // The picture base + n + ".png".
  int GetImageN(const std::string& base, int n);
  // (base + ".png", base + "b.png"), both loaded together, plain first.
  std::pair<int, int> GetImagePair(const std::string& base);
  // (base + ".bmp", base + "b.bmp"), loaded with green as the transparent colour, which is set
  // back to black afterwards; a cached pair leaves the colour alone.
  std::pair<int, int> GetImagePairBmp(const std::string& base);
  // A font, created on the first request for its size: the cache is searched by size alone,
  // so a second face of a cached size gets the first handle.
  int GetFont(const FontDescription& description);
  // Lets every loaded picture and font go (their handles with them); each is loaded or created
  // again when next asked for.
  void Release();

 private:
  std::pair<int, int> GetPair(const std::string& plain, const std::string& partner, bool bmpColours);
  std::map<std::string, int> images;
  std::map<int, int> fontsBySize;
  std::vector<int> superseded;  // handles a reloaded pair replaced, let go at the next release
};
