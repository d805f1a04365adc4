/*
 * Builds and paints the basic shapes of the pictures on a cairo context. RoundedRect and Star only
 * add to the current path, while FillVertical and Stroke paint that path and keep it, so one
 * outline can be filled and then stroked; the caller clears it before the next shape. The
 * remaining helpers make their own paths and leave none behind. RadialLight and Lattice add their
 * rectangle to whatever path is there, so they need an empty one on entry.
 */
#include "Shapes.h"

#include <cmath>

namespace shapes {

void RoundedRect(cairo_t* cr, const double x, const double y, const double w, const double h,
                 double radius) {
  // A corner cannot be larger than half the shorter side: a 100 by 20 rectangle with radius 14
  // gets 10 and becomes a pill.
  radius = std::fmin(radius, std::fmin(w, h) / 2);
  // Without a new sub-path, cairo_arc would draw a line from the previous shape's last point. The
  // straight sides need no calls, since each arc is joined to the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Star(cairo_t* cr, const double cx, const double cy, const double outer, const double inner,
          const int points, const double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Corners alternate between the two radii at even angles, beginning straight up: 4 points make
    // 8 corners, 45 degrees apart. turn is in radians and rotates clockwise, as y runs downwards.
    const double a = turn - M_PI / 2 + i * M_PI / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, const double y0, const double y1, const Rgb top, const Rgb bottom,
                  const double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top, alpha);
  AddStop(p, 1, bottom, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void RadialLight(cairo_t* cr, const double x, const double y, const double w, const double h,
                 const double cx, const double cy, const double radius, const Rgb centre,
                 const Rgb edge) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(p, 0, centre);
  AddStop(p, 1, edge);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, const double width, const Rgb colour, const double alpha) {
  colour.Use(cr, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
}

void BrassFrame(cairo_t* cr, const double x, const double y, const double w, const double h,
                const double radius, const double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  RoundedRect(cr, x + width / 2, y + width / 2, w - width, h - width, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x + w * 0.4, y + h);
  AddStop(p, 0, {250, 222, 140});
  AddStop(p, 0.45, {214, 170, 78});
  AddStop(p, 1, {140, 100, 40});
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  // The thin line follows the band's inner edge. Its pen is a quarter of the band but at least
  // 0.8: width 4 gives 1, width 3 would give 0.75 and gets 0.8.
  RoundedRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::fmax(0, radius - width));
  Stroke(cr, std::fmax(0.8, width * 0.25), {90, 62, 24}, 0.9);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Lattice(cairo_t* cr, const double x, const double y, const double w, const double h,
             const double step, const Rgb colour, const double alpha) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Starting at -h lets the slanting lines that begin left of the rectangle still cross it; the
  // clip cuts off what lies outside. step must be above 0 or the loop never ends.
  for (double d = -h; d < w + h; d += step) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
  }
  colour.Use(cr, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DropShadow(cairo_t* cr, const double x, const double y, const double w, const double h,
                const double radius, const double spread, const double alpha) {
  cairo_save(cr);
  const int steps = 6;
  // Six stacked layers, largest first, make the soft edge: the outer rim gets one layer, the
  // middle all six. With alpha 0.6 each layer has 0.1, so the middle reaches 1 - 0.9^6, about
  // 0.47, not 0.6.
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    cairo_new_path(cr);
    RoundedRect(cr, x - grow + spread * 0.4, y - grow + spread * 0.6, w + 2 * grow, h + 2 * grow,
                radius + grow);
    cairo_set_source_rgba(cr, 0.03, 0.04, 0.07, alpha / steps);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace shapes
