/*
 * Draws a character's head in units of u around (cx, cy) and leaves the body, the held prop and
 * the player's silhouette to the figure helpers. DrawFigure works back to front: back hair, body,
 * face, blush, eyes, brows, mouth, fringe, hair ornament and finally the prop. The head parts turn
 * by pose.tilt about one point at the neck, while body and prop are drawn in the frame without the
 * tilt. The local helpers clear the path before they build their own, since cairo keeps the
 * current path across save and restore.
 */
#include "Figure.h"

#include "Emblems.h"
#include "FigureParts.h"
#include "Shapes.h"

#include <cmath>

using figure::kLine;
using figure::kLooks;
using figure::kSkin;
using figure::kSkinShade;
using figure::Look;
using figure::Outline;

namespace {

// Builds the outline only; DrawFigure fills and strokes it. A half circle of radius 0.86 u forms
// the skull, and two mirrored curves meet at the chin, 1.08 u below cy.
void FacePath(cairo_t* cr, const double cx, const double cy, const double u) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.86 * u, cy - 0.1 * u);
  cairo_arc(cr, cx, cy - 0.1 * u, 0.86 * u, M_PI, 2 * M_PI);
  cairo_curve_to(cr, cx + 0.86 * u, cy + 0.55 * u, cx + 0.35 * u, cy + 1.0 * u, cx, cy + 1.08 * u);
  cairo_curve_to(cr, cx - 0.35 * u, cy + 1.0 * u, cx - 0.86 * u, cy + 0.55 * u, cx - 0.86 * u, cy - 0.1 * u);
  cairo_close_path(cr);
}

// Most styles trace the hair from the left temple down and round to the right temple, and the arc
// after the switch closes the shape over the head. Runs before the body and face, which then cover
// its middle.
void BackHair(cairo_t* cr, const Look& look, const double cx, const double cy, const double u, const double pen) {
  cairo_new_path(cr);
  switch (look.hairStyle) {
    case 1:  // long waves down past the shoulders
      cairo_move_to(cr, cx - 0.95 * u, cy - 0.3 * u);
      cairo_curve_to(cr, cx - 1.6 * u, cy + 1.2 * u, cx - 1.0 * u, cy + 2.2 * u, cx - 1.7 * u, cy + 3.4 * u);
      cairo_curve_to(cr, cx - 0.8 * u, cy + 3.6 * u, cx + 0.8 * u, cy + 3.6 * u, cx + 1.7 * u, cy + 3.4 * u);
      cairo_curve_to(cr, cx + 1.0 * u, cy + 2.2 * u, cx + 1.6 * u, cy + 1.2 * u, cx + 0.95 * u, cy - 0.3 * u);
      break;
    case 3:  // long and straight, cut level
      cairo_move_to(cr, cx - 0.98 * u, cy - 0.3 * u);
      cairo_line_to(cr, cx - 1.18 * u, cy + 3.6 * u);
      cairo_line_to(cr, cx + 1.18 * u, cy + 3.6 * u);
      cairo_line_to(cr, cx + 0.98 * u, cy - 0.3 * u);
      break;
    case 4: {  // ponytail swinging to the right
      cairo_move_to(cr, cx + 0.5 * u, cy - 0.9 * u);
      cairo_curve_to(cr, cx + 1.9 * u, cy - 1.2 * u, cx + 1.7 * u, cy + 0.8 * u, cx + 1.45 * u, cy + 2.0 * u);
      cairo_curve_to(cr, cx + 1.2 * u, cy + 1.0 * u, cx + 1.0 * u, cy - 0.2 * u, cx + 0.4 * u, cy - 0.5 * u);
      cairo_close_path(cr);
      // The ponytail is a closed shape beside the head, so it is painted here and returns before
      // the shared arc could be added to it.
      Outline(cr, look.hair, look.hair.Darker(0.45), pen);
      return;
    }
    case 2:  // bob to the jaw
      cairo_move_to(cr, cx - 0.98 * u, cy - 0.3 * u);
      cairo_curve_to(cr, cx - 1.15 * u, cy + 0.6 * u, cx - 1.05 * u, cy + 1.0 * u, cx - 0.7 * u, cy + 1.05 * u);
      cairo_line_to(cr, cx + 0.75 * u, cy + 0.95 * u);
      cairo_curve_to(cr, cx + 1.1 * u, cy + 0.8 * u, cx + 1.12 * u, cy + 0.4 * u, cx + 0.98 * u, cy - 0.3 * u);
      break;
    default:  // short: nothing behind the head but the cap itself
      cairo_move_to(cr, cx - 0.95 * u, cy - 0.2 * u);
      cairo_curve_to(cr, cx - 1.05 * u, cy + 0.4 * u, cx - 0.9 * u, cy + 0.7 * u, cx - 0.75 * u, cy + 0.6 * u);
      cairo_line_to(cr, cx + 0.75 * u, cy + 0.6 * u);
      cairo_curve_to(cr, cx + 0.9 * u, cy + 0.7 * u, cx + 1.05 * u, cy + 0.4 * u, cx + 0.95 * u, cy - 0.2 * u);
      break;
  }
  // cairo lowers the end angle from pi to -pi, so the arc goes from the right temple over the top
  // to the left one.
  cairo_arc_negative(cr, cx, cy - 0.15 * u, 0.98 * u, 0, M_PI);
  cairo_close_path(cr);
  Outline(cr, look.hair, look.hair.Darker(0.45), pen);
}

// Has to come after the face and eyes, because the hair hangs over the forehead. The cap arc runs
// from left to right over the head, and each style then leads the lower edge back to the left,
// where the path is closed.
void Fringe(cairo_t* cr, const Look& look, const double cx, const double cy, const double u, const double pen) {
  cairo_new_path(cr);
  // The cap over the crown of the head.
  cairo_arc(cr, cx, cy - 0.15 * u, 0.98 * u, M_PI * 1.0, M_PI * 2.0);
  const double brow = cy - 0.02 * u;
  switch (look.hairStyle) {
    case 3: {  // level-cut bangs with side locks
      cairo_line_to(cr, cx + 0.98 * u, cy + 1.1 * u);
      cairo_line_to(cr, cx + 0.72 * u, cy + 1.1 * u);
      cairo_line_to(cr, cx + 0.7 * u, brow);
      cairo_line_to(cr, cx - 0.7 * u, brow);
      cairo_line_to(cr, cx - 0.72 * u, cy + 1.1 * u);
      cairo_line_to(cr, cx - 0.98 * u, cy + 1.1 * u);
      break;
    }
    case 2: {  // a long sweep over the right eye
      cairo_line_to(cr, cx + 0.95 * u, cy + 0.5 * u);
      cairo_curve_to(cr, cx + 0.6 * u, cy + 0.3 * u, cx + 0.2 * u, cy + 0.2 * u, cx - 0.1 * u, brow - 0.1 * u);
      cairo_line_to(cr, cx - 0.3 * u, brow + 0.05 * u);
      cairo_line_to(cr, cx - 0.5 * u, brow - 0.12 * u);
      cairo_line_to(cr, cx - 0.75 * u, brow + 0.05 * u);
      cairo_line_to(cr, cx - 0.95 * u, cy + 0.2 * u);
      break;
    }
    default: {  // pointed locks across the forehead; shaggier for the short cut
      const int locks = look.hairStyle == 0 ? 6 : 5;
      cairo_line_to(cr, cx + 0.96 * u, cy + (look.hairStyle == 0 ? 0.35 : 0.15) * u);
      for (int i = locks; i >= 0; --i) {
        // Goes from right to left, as the cap arc ended on the right. With six locks x moves by
        // 0.3 u a step, from cx + 0.9 u to cx - 0.9 u.
        const double x = cx - 0.9 * u + 1.8 * u * i / locks;
        // y grows downwards, so even locks hang 0.12 u below the brow line and odd ones end 0.1 u
        // above it; style 0 lowers both by 0.08 u.
        const double tip = brow + ((i % 2 == 0) ? 0.12 : -0.1) * u + (look.hairStyle == 0 ? 0.08 * u : 0);
        cairo_line_to(cr, x + 0.12 * u, tip - 0.18 * u);
        cairo_line_to(cr, x, tip);
      }
      cairo_line_to(cr, cx - 0.96 * u, cy + (look.hairStyle == 0 ? 0.35 : 0.15) * u);
      break;
    }
  }
  cairo_close_path(cr);
  cairo_pattern_t* shine = cairo_pattern_create_linear(cx, cy - 1.2 * u, cx, cy + 0.4 * u);
  AddStop(shine, 0, look.hair.Lighter(0.25));
  AddStop(shine, 1, look.hair);
  cairo_set_source(cr, shine);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shine);
  look.hair.Darker(0.45).Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // A soft band of shine across the crown.
  cairo_new_path(cr);
  // An open arc from the upper left to just past the top, stroked with a wide round-ended line and
  // not filled.
  cairo_arc(cr, cx, cy - 0.15 * u, 0.7 * u, M_PI * 1.15, M_PI * 1.55);
  look.hair.Lighter(0.55).Use(cr, 0.6);
  cairo_set_line_width(cr, 0.12 * u);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Laugh draws one curve and returns; Smile falls through to the open eye with the other
// expressions.
void Eye(cairo_t* cr, const Look& look, const Expression e, const double x, const double y, const double u, const bool left) {
  const double pen = std::fmax(1, 0.05 * u);
  cairo_new_path(cr);
  if (e == Expression::Laugh || e == Expression::Smile) {
    // Closed, smiling eyes for the happiest faces; open ones for a plain smile.
    if (e == Expression::Laugh) {
      cairo_move_to(cr, x - 0.15 * u, y + 0.04 * u);
      cairo_curve_to(cr, x - 0.08 * u, y - 0.12 * u, x + 0.08 * u, y - 0.12 * u, x + 0.15 * u, y + 0.04 * u);
      kLine.Use(cr);
      cairo_set_line_width(cr, pen * 1.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      return;
    }
  }
  // These are half sizes, as they scale a unit circle. A smug eye is 0.24 u high in all, an
  // ordinary one 0.4 u.
  const double h = (e == Expression::Surprised ? 0.23 : e == Expression::Smug ? 0.12 : 0.2) * u;
  const double w = 0.145 * u;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w, h);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  Rgb{255, 253, 250}.Use(cr);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // Keeps iris, pupil and highlight inside the white of the eye. It matters for the smug eye,
  // where the iris reaches 0.14 u below y but the white only 0.12 u. cairo_clip also uses up the
  // path kept by the fill.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y + 0.02 * u, 0.12 * u, 0, 2 * M_PI);
  cairo_pattern_t* iris = cairo_pattern_create_linear(x, y - 0.1 * u, x, y + 0.12 * u);
  AddStop(iris, 0, look.eyes.Darker(0.35));
  AddStop(iris, 1, look.eyes.Lighter(0.25));
  cairo_set_source(cr, iris);
  cairo_fill(cr);
  cairo_pattern_destroy(iris);
  cairo_arc(cr, x, y + 0.03 * u, 0.05 * u, 0, 2 * M_PI);
  look.eyes.Darker(0.7).Use(cr);
  cairo_fill(cr);
  // Mirrors the highlight so that it sits towards the outer side of either eye; left means left in
  // the picture.
  cairo_arc(cr, x + (left ? -0.04 : 0.03) * u, y - 0.04 * u, 0.032 * u, 0, 2 * M_PI);
  Rgb{255, 255, 255}.Use(cr);
  cairo_fill(cr);
  // Lifts the clip, which would otherwise cut off the lid line.
  cairo_restore(cr);
  // Upper lid line, heavier at the outer corner.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 0.15 * u, y - h * 0.5);
  // The height depends on h, so the lid comes down with a narrowed eye.
  cairo_curve_to(cr, x - 0.08 * u, y - h * 1.15, x + 0.08 * u, y - h * 1.15, x + 0.15 * u, y - h * 0.5);
  kLine.Darker(0.2).Use(cr);
  cairo_set_line_width(cr, pen * 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Positive offsets move an end down: Angry lowers the inner ends by 0.08 u and raises the outer
// ones by 0.06 u. Expressions not listed keep level brows.
void Brows(cairo_t* cr, const Look& look, const Expression e, const double cx, const double y, const double u) {
  double inner = 0, outer = 0;  // vertical offsets of the inner and outer ends
  if (e == Expression::Angry) { inner = 0.08; outer = -0.06; }
  if (e == Expression::Sad) { inner = -0.07; outer = 0.05; }
  if (e == Expression::Surprised) { inner = -0.08; outer = -0.08; }
  if (e == Expression::Smug) { inner = 0.02; outer = -0.04; }
  for (const int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + side * 0.2 * u, y + inner * u);
    cairo_line_to(cr, cx + side * 0.5 * u, y + outer * u);
    look.hair.Darker(0.5).Use(cr);
    cairo_set_line_width(cr, std::fmax(1, 0.05 * u));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Laugh and Surprised are filled shapes, painted by Outline before an early return. The others
// leave an open curve for the stroke after the switch.
void Mouth(cairo_t* cr, const Expression e, const double cx, const double y, const double u) {
  const double pen = std::fmax(1, 0.045 * u);
  cairo_new_path(cr);
  switch (e) {
    case Expression::Laugh:
    case Expression::Smile: {
      const double w = e == Expression::Laugh ? 0.2 : 0.14;
      cairo_move_to(cr, cx - w * u, y - 0.03 * u);
      cairo_curve_to(cr, cx - w * 0.5 * u, y + 0.14 * u, cx + w * 0.5 * u, y + 0.14 * u, cx + w * u, y - 0.03 * u);
      if (e == Expression::Laugh) {
        cairo_close_path(cr);
        Outline(cr, {200, 90, 100}, kLine, pen);
        return;
      }
      break;
    }
    case Expression::Surprised:
      cairo_arc(cr, cx, y + 0.03 * u, 0.07 * u, 0, 2 * M_PI);
      Outline(cr, {190, 90, 100}, kLine, pen);
      return;
    case Expression::Sad:
    case Expression::Angry:
      // The ends lie below the middle, so the corners of the mouth point down; the smile above has
      // it the other way round.
      cairo_move_to(cr, cx - 0.12 * u, y + 0.05 * u);
      cairo_curve_to(cr, cx - 0.05 * u, y - 0.04 * u, cx + 0.05 * u, y - 0.04 * u, cx + 0.12 * u, y + 0.05 * u);
      break;
    case Expression::Smug:
      cairo_move_to(cr, cx - 0.1 * u, y + 0.02 * u);
      // Only the right corner rises, which makes the mouth lopsided.
      cairo_curve_to(cr, cx, y + 0.05 * u, cx + 0.1 * u, y, cx + 0.16 * u, y - 0.06 * u);
      break;
    case Expression::Neutral:
      cairo_move_to(cr, cx - 0.08 * u, y);
      cairo_curve_to(cr, cx - 0.03 * u, y + 0.03 * u, cx + 0.03 * u, y + 0.03 * u, cx + 0.08 * u, y);
      break;
  }
  kLine.Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawFigure(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  cairo_save(cr);
  // The player gets a silhouette with no face or hair from this code; the early return needs its
  // own cairo_restore to match the save above.
  if (who.id == 0) {
    figure::Silhouette(cr, who, cx, cy, u);
    cairo_restore(cr);
    return;
  }
  // The id is used directly as an index, so it has to lie within kLooks.
  const Look& look = kLooks[static_cast<std::size_t>(who.id)];
  const double pen = std::fmax(1, 0.05 * u);
  // Everything above the shoulders turns with the head.
  cairo_save(cr);
  // Moving the origin to the neck, turning and moving back leaves the point (cx, cy + 1.2 u) in
  // place, so the head stays on the body at any tilt.
  cairo_translate(cr, cx, cy + 1.2 * u);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -cx, -(cy + 1.2 * u));
  BackHair(cr, look, cx, cy, u, pen);
  // Ends the tilt so that the body stays upright while still covering the back hair.
  cairo_restore(cr);
  figure::Body(cr, who, pose, cx, cy, u);
  // Sets the same turn again for the face and all that follows on the head. It lasts until the
  // cairo_restore before HeldProp.
  cairo_translate(cr, cx, cy + 1.2 * u);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -cx, -(cy + 1.2 * u));
  FacePath(cr, cx, cy, u);
  cairo_pattern_t* skin = cairo_pattern_create_linear(cx, cy - u, cx, cy + 1.1 * u);
  AddStop(skin, 0, kSkin);
  AddStop(skin, 1, kSkin.Mix(kSkinShade, 0.5));
  cairo_set_source(cr, skin);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(skin);
  kLine.Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_stroke(cr);
  if (pose.blush || pose.expression == Expression::Smile || pose.expression == Expression::Laugh) {
    for (const int side : {-1, 1}) {
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, cx + side * 0.48 * u, cy + 0.55 * u);
      cairo_scale(cr, 0.17 * u, 0.08 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      // pose.blush gives the stronger colour with any expression; a smile or laugh without it gets
      // the fainter one.
      Rgb{240, 140, 140}.Use(cr, pose.blush ? 0.55 : 0.3);
      cairo_fill(cr);
    }
  }
  Eye(cr, look, pose.expression, cx - 0.36 * u, cy + 0.3 * u, u, true);
  Eye(cr, look, pose.expression, cx + 0.36 * u, cy + 0.3 * u, u, false);
  Brows(cr, look, pose.expression, cx, cy + 0.04 * u, u);
  Mouth(cr, pose.expression, cx, cy + 0.78 * u, u);
  Fringe(cr, look, cx, cy, u, pen);
  // Each rival wears her emblem as a hair ornament; the gown adds a brighter one.
  const Rgb gold = pose.form == 1 ? Rgb{255, 226, 130} : Rgb{236, 196, 96};
  // Follows the fringe so that it lies on top of the hair, and is still inside the tilt, so it
  // turns with the head.
  emblems::DrawEmblem(cr, who.emblem, cx + 0.72 * u, cy - 0.72 * u, (pose.form == 1 ? 0.34 : 0.26) * u, gold, {110, 70, 20});
  cairo_restore(cr);
  // Comes after the restore, so the prop does not tilt with the head, and last, so it covers
  // whatever it overlaps.
  figure::HeldProp(cr, who, pose, cx, cy, u);
}
