#pragma once

#include "Cast.h"
#include "Figure.h"

#include <cairo.h>

// Framed likenesses of the cast used on the table and the menus.
namespace portrait {

// A round medallion: the character's head and shoulders on her colour, in a brass ring.
void Disc(cairo_t* cr, const Character& who, const Pose& pose, double cx, double cy, double r);
// A square likeness filling (x, y, size, size) with her colour behind her, no frame.
void Square(cairo_t* cr, const Character& who, const Pose& pose, double x, double y, double size);

}  // namespace portrait
