/*
 * Lends out the system context's own image cache; callers never own it.
 */
#include "novel/NovelCache.h"

#include "system/SystemContext.h"

ImageCache& NovelCache() { return SystemContext::Instance().novelImages; }
