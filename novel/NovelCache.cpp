#include "novel/NovelCache.h"

ImageCache& NovelCache() {
  // Holds only kit handles, which the kit releases at its own shutdown.
  static ImageCache cache;
  return cache;
}
