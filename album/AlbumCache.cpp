#include "album/AlbumCache.h"

ImageCache& AlbumCache() {
  // Never destroyed: its kit handles go with the kit.
  static ImageCache* const cache = new ImageCache();
  return *cache;
}
