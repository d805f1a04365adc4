/*
 * Draws a character in front of a lit backdrop of her own colour, cropped either to a circle with
 * a brass rim or to a bare square. Both shapes clip first, then paint Backdrop and the figure, and
 * restore the caller's clip afterwards. All measures scale with the radius or size given.
 */
#include "Portrait.h"

#include "Emblems.h"
#include "Palette.h"
#include "Shapes.h"

#include <cmath>

namespace portrait {
namespace {

void Backdrop(cairo_t* cr, const Character& who, const double x, const double y, const double w, const double h) {
  shapes::RadialLight(cr, x, y, w, h, x + w * 0.5, y + h * 0.35, std::fmax(w, h) * 0.8,
                      who.colour.Lighter(0.55), who.colour.Darker(0.45));
  // A faint ring of the emblem behind the head.
  cairo_save(cr);
  // The emblem circle is centred at 0.4 of the height with a reach of 0.42, so the topmost one
  // sits at -0.02 h and needs cutting off.
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    emblems::DrawEmblem(cr, who.emblem, x + w * 0.5 + std::cos(a) * w * 0.42, y + h * 0.4 + std::sin(a) * h * 0.42,
                        w * 0.08, who.colour.Lighter(0.3), who.colour.Lighter(0.1));
  }
  cairo_restore(cr);
}

}  // namespace

void Disc(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_clip(cr);
  Backdrop(cr, who, cx - r, cy - r, 2 * r, 2 * r);
  DrawFigure(cr, who, pose, cx, cy - r * 0.3, r * 0.5);
  cairo_restore(cr);
  // The rim straddles the circle's edge, so it is drawn after the clip is gone; inside it, the
  // outer half would be lost.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  palette::kBrass.Use(cr);
  cairo_set_line_width(cr, std::fmax(2, r * 0.09));
  cairo_stroke(cr);
  cairo_arc(cr, cx, cy, r + std::fmax(1, r * 0.045), 0, 2 * M_PI);
  palette::kBrassDark.Use(cr);
  cairo_set_line_width(cr, std::fmax(1, r * 0.03));
  cairo_stroke(cr);
}

void Square(cairo_t* cr, const Character& who, const Pose& pose, const double x, const double y, const double size) {
  cairo_save(cr);
  // A path left by the caller would otherwise become part of the clip.
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, size, size);
  cairo_clip(cr);
  Backdrop(cr, who, x, y, size, size);
  DrawFigure(cr, who, pose, x + size / 2, y + size * 0.34, size * 0.21);
  cairo_restore(cr);
}

}  // namespace portrait
