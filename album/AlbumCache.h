#pragma once

#include "gfx/ImageCache.h"

// The album's load-once cache for its backgrounds, thumbnails and pictures, for the whole run.
ImageCache& AlbumCache();
