// Clothes: everyday coat, the transformed gown, festival robes, and the player's silhouette.
#include "FigureParts.h"

#include "Emblems.h"
#include "Shapes.h"

#include <cmath>

namespace figure {

// The outline of the shoulders and torso, running off the bottom of the picture.
static void TorsoPath(cairo_t* cr, const double cx, const double shoulder, const double bottom, const double u) {
  // Replaces whatever path was current and leaves the closed torso for the caller to fill, stroke
  // or clip. It runs down the left side, across the bottom and back up in mirror image, so a
  // change to one half needs the same change with the sign flipped in the other.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.3 * u, shoulder - 0.1 * u);
  cairo_curve_to(cr, cx - 1.2 * u, shoulder - 0.05 * u, cx - 1.62 * u, shoulder + 0.15 * u, cx - 1.7 * u, shoulder + 0.9 * u);
  cairo_curve_to(cr, cx - 1.78 * u, shoulder + 2.2 * u, cx - 1.85 * u, shoulder + 3.5 * u, cx - 1.9 * u, bottom);
  cairo_line_to(cr, cx + 1.9 * u, bottom);
  cairo_curve_to(cr, cx + 1.85 * u, shoulder + 3.5 * u, cx + 1.78 * u, shoulder + 2.2 * u, cx + 1.7 * u, shoulder + 0.9 * u);
  cairo_curve_to(cr, cx + 1.62 * u, shoulder + 0.15 * u, cx + 1.2 * u, shoulder - 0.05 * u, cx + 0.3 * u, shoulder - 0.1 * u);
  cairo_close_path(cr);
}

// Arms hang at the sides: a sleeve seam and a shaded inner edge suggest them.
static void Arms(cairo_t* cr, const Rgb cloth, const double cx, const double shoulder, const double bottom, const double u,
          const double pen) {
  // The outer edge reuses the control points of TorsoPath from 0.9 u below the shoulder down to
  // the bottom, so the sleeve's outside lies exactly on the body's outline. If that curve changes
  // in TorsoPath, it must change here too, or cloth will show beside the sleeve.
  for (const int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 1.25 * u, shoulder + 0.35 * u);
    cairo_curve_to(cr, cx + side * 1.2 * u, shoulder + 1.5 * u, cx + side * 1.3 * u, shoulder + 3.0 * u,
                   cx + side * 1.35 * u, bottom);
    cairo_line_to(cr, cx + side * 1.9 * u, bottom);
    cairo_curve_to(cr, cx + side * 1.85 * u, shoulder + 3.5 * u, cx + side * 1.78 * u, shoulder + 2.2 * u,
                   cx + side * 1.7 * u, shoulder + 0.9 * u);
    cairo_curve_to(cr, cx + side * 1.62 * u, shoulder + 0.4 * u, cx + side * 1.45 * u, shoulder + 0.3 * u,
                   cx + side * 1.25 * u, shoulder + 0.35 * u);
    cairo_close_path(cr);
    // Filling with preserve keeps the path for the stroke that follows; a plain fill would clear
    // it and the sleeve would lose its edge line.
    cloth.Darker(0.18).Use(cr);
    cairo_fill_preserve(cr);
    cloth.Darker(0.6).Use(cr);
    cairo_set_line_width(cr, pen * 0.8);
    cairo_stroke(cr);
  }
}

// Festival clothes: a wrapped robe with a crossed collar, a wide sash and her emblem
// scattered over the cloth.
static void Festival(cairo_t* cr, const Character& who, const Rgb cloth, const double cx, const double shoulder,
              const double bottom, const double u, const double pen) {
  TorsoPath(cr, cx, shoulder, bottom, u);
  cairo_pattern_t* robe = cairo_pattern_create_linear(cx - 1.9 * u, 0, cx + 1.9 * u, 0);
  AddStop(robe, 0, cloth.Darker(0.3));
  AddStop(robe, 0.5, cloth.Lighter(0.15));
  AddStop(robe, 1, cloth.Darker(0.35));
  cairo_set_source(cr, robe);
  // Destroying the pattern after this fill only drops this function's reference. The context holds
  // its own until another source is set.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(robe);
  cloth.Darker(0.55).Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_stroke(cr);
  cairo_save(cr);
  // The stroke above used up the path, so the torso is built again to serve as a clip. Without the
  // clip the outer emblems would spill past the robe: in odd rows the last one is centred at 2 *
  // 0.8 + 0.4 = 2.0 u, while the robe ends at 1.9 u.
  TorsoPath(cr, cx, shoulder, bottom, u);
  cairo_clip(cr);
  for (int row = 0; row < 6; ++row)
    for (int col = -2; col <= 2; ++col)
      emblems::DrawEmblem(cr, who.emblem, cx + col * 0.8 * u + (row % 2) * 0.4 * u, shoulder + (0.5 + row * 0.8) * u,
                          0.14 * u, cloth.Lighter(0.45), cloth.Lighter(0.2));
  // Lifts the clip before the sleeves are drawn, so their outline keeps its full width at the
  // body's edge. The sleeves come after the scattered emblems and cover those that fall under the
  // arms.
  cairo_restore(cr);
  Arms(cr, cloth, cx, shoulder, bottom, u, pen);
  // Crossed collar, left over right, in white edged with gold.
  for (const int side : {1, -1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - side * 0.5 * u, shoulder - 0.1 * u);
    cairo_line_to(cr, cx + side * 0.12 * u, shoulder + 2.35 * u);
    cairo_line_to(cr, cx + side * 0.42 * u, shoulder + 2.35 * u);
    cairo_line_to(cr, cx - side * 0.2 * u, shoulder - 0.1 * u);
    cairo_close_path(cr);
    Outline(cr, {248, 244, 236}, {200, 160, 70}, pen * 0.8);
  }
  cairo_new_path(cr);
  // The sash starts at 2.3 u while the collar strips end at 2.35 u, so it must be drawn after them
  // to hide their cut ends. The thin cord at 2.6 u then lies on top of the sash.
  cairo_rectangle(cr, cx - 1.75 * u, shoulder + 2.3 * u, 3.5 * u, 0.75 * u);
  Outline(cr, {236, 196, 96}, {140, 96, 30}, pen);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 1.75 * u, shoulder + 2.6 * u, 3.5 * u, 0.12 * u);
  who.colour.Darker(0.3).Use(cr);
  cairo_fill(cr);
}

// Paints from back to front: neck, torso, then the clothes chosen by pose.form. Forms 1 and 2
// return early, and any other value falls through to the everyday coat. All measures are multiples
// of the head radius u, which must be above zero because the gown's sleeves scale the context by
// it.
void Body(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  // The pen follows the figure's size but never drops below one unit: u = 50 gives 2.5, while u =
  // 10 would give 0.5 and is raised to 1.
  const double pen = std::fmax(1, 0.05 * u);
  const Rgb cloth = pose.form == 1 ? who.colour.Lighter(0.12) : who.colour.Darker(0.1);
  const double shoulder = cy + 1.55 * u;
  const double bottom = cy + 8 * u;
  // Neck first, so the collar overlaps it.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 0.24 * u, cy + 0.7 * u, 0.48 * u, 1.0 * u);
  Outline(cr, kSkinShade, kLine, pen);
  // This path stays current for whichever branch runs. The gown fills it with skin at once,
  // Festival builds its own again, and the coat far below fills this very path, so nothing that
  // draws or starts a new path may be put between here and the coat on that route.
  TorsoPath(cr, cx, shoulder, bottom, u);
  if (pose.form == 1) {
    // The gown: bare shoulders above a sweetheart neckline, puffed sleeves, gold trim.
    Outline(cr, kSkin, kLine, pen);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 1.72 * u, shoulder + 0.75 * u);
    cairo_curve_to(cr, cx - 1.1 * u, shoulder + 0.45 * u, cx - 0.45 * u, shoulder + 0.5 * u, cx, shoulder + 0.95 * u);
    cairo_curve_to(cr, cx + 0.45 * u, shoulder + 0.5 * u, cx + 1.1 * u, shoulder + 0.45 * u, cx + 1.72 * u, shoulder + 0.75 * u);
    cairo_curve_to(cr, cx + 1.8 * u, shoulder + 2.2 * u, cx + 1.85 * u, shoulder + 3.5 * u, cx + 1.9 * u, bottom);
    cairo_line_to(cr, cx - 1.9 * u, bottom);
    cairo_curve_to(cr, cx - 1.85 * u, shoulder + 3.5 * u, cx - 1.8 * u, shoulder + 2.2 * u, cx - 1.72 * u, shoulder + 0.75 * u);
    cairo_close_path(cr);
    cairo_pattern_t* silk = cairo_pattern_create_linear(cx - 2 * u, 0, cx + 2 * u, 0);
    AddStop(silk, 0, cloth.Darker(0.35));
    AddStop(silk, 0.35, cloth.Lighter(0.15));
    AddStop(silk, 0.55, cloth.Lighter(0.3));
    AddStop(silk, 1, cloth.Darker(0.4));
    cairo_set_source(cr, silk);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(silk);
    Rgb{232, 192, 92}.Use(cr);
    cairo_set_line_width(cr, pen * 1.8);
    cairo_stroke(cr);
    // A laced waist and folds falling from it.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, cx + i * 0.35 * u, shoulder + 2.9 * u);
      cairo_curve_to(cr, cx + i * 0.4 * u, shoulder + 3.8 * u, cx + i * 0.55 * u, shoulder + 5 * u, cx + i * 0.6 * u, bottom);
    }
    // All five folds are gathered in one path and stroked once, so the 0.6 opacity is applied
    // evenly even where lines come close. Each fold spreads as it falls: the outermost goes from
    // 0.7 u at the waist to 1.2 u at the hem.
    cloth.Darker(0.35).Use(cr, 0.6);
    cairo_set_line_width(cr, pen);
    cairo_stroke(cr);
    // The gold band spans 2.7 u to 2.92 u below the shoulder and the folds begin at 2.9 u, so
    // drawing it after them covers their upper ends.
    cairo_rectangle(cr, cx - 1.62 * u, shoulder + 2.7 * u, 3.24 * u, 0.22 * u);
    Rgb{232, 192, 92}.Use(cr);
    cairo_fill(cr);
    for (const int side : {-1, 1}) {
      // The ellipse is a unit circle under a stretched matrix. The restore comes before Outline
      // because cairo keeps the path but applies the matrix in force when stroking; under the
      // stretched one the pen would be distorted and enormously thick.
      cairo_save(cr);
      cairo_translate(cr, cx + side * 1.55 * u, shoulder + 0.55 * u);
      cairo_scale(cr, 0.42 * u, 0.34 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      Outline(cr, cloth.Lighter(0.25), Rgb{200, 160, 70}, pen);
    }
    emblems::DrawEmblem(cr, who.emblem, cx, cy + 1.3 * u, 0.16 * u, {246, 214, 120}, {110, 70, 20});
    cairo_new_path(cr);
    // With y pointing down, the angles from 0.3 to 0.7 pi trace the lower part of the circle. Its
    // lowest point is 0.95 + 0.36 = 1.31 u below the head's centre, where the pendant at 1.3 u
    // hangs.
    cairo_arc(cr, cx, cy + 0.95 * u, 0.36 * u, 0.3 * M_PI, 0.7 * M_PI);
    Rgb{232, 192, 92}.Use(cr);
    cairo_set_line_width(cr, pen * 0.8);
    cairo_stroke(cr);
    emblems::DrawEmblem(cr, who.emblem, cx, shoulder + 1.35 * u, 0.28 * u, {246, 214, 120}, {110, 70, 20});
    return;
  }
  if (pose.form == 2) {
    Festival(cr, who, cloth, cx, shoulder, bottom, u, pen);
    return;
  }
  cairo_pattern_t* coat = cairo_pattern_create_linear(cx - 1.9 * u, 0, cx + 1.9 * u, 0);
  AddStop(coat, 0, cloth.Darker(0.3));
  AddStop(coat, 0.4, cloth.Lighter(0.1));
  AddStop(coat, 0.6, cloth);
  AddStop(coat, 1, cloth.Darker(0.35));
  cairo_set_source(cr, coat);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(coat);
  cloth.Darker(0.55).Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_stroke(cr);
  Arms(cr, cloth, cx, shoulder, bottom, u, pen);
  // Shirt front between the coat's edges, then lapels over it.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.32 * u, shoulder - 0.12 * u);
  cairo_line_to(cr, cx - 0.28 * u, bottom);
  cairo_line_to(cr, cx + 0.28 * u, bottom);
  cairo_line_to(cr, cx + 0.32 * u, shoulder - 0.12 * u);
  cairo_close_path(cr);
  Outline(cr, {246, 242, 236}, {150, 140, 140}, pen * 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.16 * u, shoulder + 0.05 * u);
  cairo_line_to(cr, cx, shoulder + 0.95 * u);
  cairo_line_to(cr, cx + 0.16 * u, shoulder + 0.05 * u);
  cairo_close_path(cr);
  Outline(cr, who.colour.Lighter(0.2), who.colour.Darker(0.5), pen * 0.7);  // a ribbon tie in her colour
  // The lapels are drawn after the shirt and the ribbon so that they cover the long edges of the
  // shirt front, which run between 0.28 u and 0.32 u from the middle.
  for (const int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 0.32 * u, shoulder - 0.12 * u);
    cairo_line_to(cr, cx + side * 0.3 * u, shoulder + 1.6 * u);
    cairo_line_to(cr, cx + side * 0.75 * u, shoulder + 0.6 * u);
    cairo_line_to(cr, cx + side * 0.6 * u, shoulder - 0.05 * u);
    cairo_close_path(cr);
    Outline(cr, cloth.Darker(0.25), cloth.Darker(0.6), pen * 0.8);
  }
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, cx + 0.45 * u, shoulder + (2.0 + 0.7 * i) * u, 0.07 * u, 0, 2 * M_PI);
    Outline(cr, {236, 196, 96}, {110, 70, 20}, pen * 0.5);
  }
  emblems::DrawEmblem(cr, who.emblem, cx - 0.95 * u, shoulder + 0.75 * u, 0.22 * u, {240, 206, 110}, {110, 70, 20});
}

// Uses only the character's colour and emblem and takes no pose, so expression, clothes and props
// have no effect on it.
void Silhouette(cairo_t* cr, const Character& who, const double cx, const double cy, const double u) {
  const Rgb tone = who.colour.Darker(0.35);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + 0.1 * u, 0.95 * u, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - 0.35 * u, cy + 0.9 * u);
  cairo_curve_to(cr, cx - 1.5 * u, cy + 1.4 * u, cx - 1.9 * u, cy + 2.0 * u, cx - 2.0 * u, cy + 8 * u);
  cairo_line_to(cr, cx + 2.0 * u, cy + 8 * u);
  cairo_curve_to(cr, cx + 1.9 * u, cy + 2.0 * u, cx + 1.5 * u, cy + 1.4 * u, cx + 0.35 * u, cy + 0.9 * u);
  cairo_close_path(cr);
  // The gradient runs diagonally and ends at cy + 4 u. Below that cairo repeats the last stop, so
  // the rest of the body down to 8 u stays in the darker tone.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - u, cy - u, cx + u, cy + 4 * u);
  AddStop(p, 0, tone.Lighter(0.35));
  AddStop(p, 1, tone.Darker(0.2));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  tone.Lighter(0.6).Use(cr, 0.8);
  cairo_set_line_width(cr, std::fmax(1, 0.06 * u));
  cairo_stroke(cr);
  emblems::DrawEmblem(cr, who.emblem, cx, cy + 2.6 * u, 0.55 * u, {246, 214, 120}, {110, 70, 20});
}

// Consumes the current path: the stroke clears it, which is why callers can begin the next shape
// without a new path. The line is centred on the edge and covers half its width of the fill.
// Source colour, line width and round joins stay changed afterwards, so code that strokes on its
// own sets its width again.
void Outline(cairo_t* cr, const Rgb fill, const Rgb line, const double pen) {
  fill.Use(cr);
  cairo_fill_preserve(cr);
  line.Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace figure
