#pragma once

#include "gfx/ImageCache.h"

// The one load-once cache every novel engine loads its pictures, window frames and font
// through, so a file is loaded once per run whichever engine asks; created on first use.
ImageCache& NovelCache();
