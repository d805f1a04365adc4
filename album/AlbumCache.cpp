/*
 * Hands out the image cache that lives in the SystemContext singleton.
 */
#include "album/AlbumCache.h"

#include "system/SystemContext.h"

ImageCache& AlbumCache() { return SystemContext::Instance().albumImages; }
