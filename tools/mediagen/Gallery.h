#pragma once

#include "Jobs.h"

#include <cairo.h>

// The album's gallery: six pages of up to five entries, each entry a run of pictures.
namespace gallery {

inline constexpr int kPages = 6;

// How many entries page p (1 to 6) has.
int EntryCount(int page);
// How many pictures entry (page, slot) has.
int PictureCount(int page, int slot);
// Paints picture n of an entry at 800 x 600 in the current user space (the thumbnails
// scale the same drawing down).
void DrawPicture(cairo_t* cr, const Context& ctx, int page, int slot, int n);

}  // namespace gallery
