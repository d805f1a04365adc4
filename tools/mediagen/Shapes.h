#pragma once

#include "Colour.h"

#include <cairo.h>

// Path and fill helpers shared by every picture.
namespace shapes {

// Adds a rounded rectangle path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Adds a star path with the given number of points.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);
// Fills the current path with a vertical gradient from top to bottom colour, keeping the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
// Fills a rectangle with a radial light: centre colour fading to the edge colour.
void RadialLight(cairo_t* cr, double x, double y, double w, double h, double cx, double cy,
                 double radius, Rgb centre, Rgb edge);
// Strokes the current path (keeping it) with a pen of the given width and colour.
void Stroke(cairo_t* cr, double width, Rgb colour, double alpha = 1.0);
// A brass frame: a dark outer line, a bright bevel and a thin inner line, along a rounded rect.
void BrassFrame(cairo_t* cr, double x, double y, double w, double h, double radius, double width);
// Scatters faint diamond lattice lines over a rectangle (the felt's weave and card backs).
void Lattice(cairo_t* cr, double x, double y, double w, double h, double step, Rgb colour, double alpha);
// A soft shadow under a rounded rect.
void DropShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread, double alpha);

}  // namespace shapes
