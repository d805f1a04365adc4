#include "Figure.h"

#include "Emblems.h"
#include "Shapes.h"

#include <array>
#include <cmath>

namespace {

struct Look {
  Rgb hair;
  Rgb eyes;
  int hairStyle;  // 0 short and shaggy, 1 long waves, 2 side-swept bob, 3 long straight, 4 ponytail
};

// One look per cast id; the eyes echo each rival's colour.
constexpr std::array<Look, 6> kLooks{{
    {{48, 58, 92}, {70, 110, 170}, 0},
    {{150, 44, 40}, {200, 60, 50}, 0},
    {{238, 200, 108}, {190, 140, 30}, 1},
    {{78, 46, 98}, {150, 80, 180}, 2},
    {{196, 208, 236}, {60, 120, 190}, 3},
    {{142, 92, 52}, {50, 140, 80}, 4},
}};

constexpr Rgb kSkin{248, 222, 204};
constexpr Rgb kSkinShade{232, 190, 170};
constexpr Rgb kLine{96, 56, 56};

void Outline(cairo_t* cr, const Rgb fill, const Rgb line, const double pen) {
  fill.Use(cr);
  cairo_fill_preserve(cr);
  line.Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void FacePath(cairo_t* cr, const double cx, const double cy, const double u) {
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 0.86 * u, cy - 0.1 * u);
  cairo_arc(cr, cx, cy - 0.1 * u, 0.86 * u, M_PI, 2 * M_PI);
  cairo_curve_to(cr, cx + 0.86 * u, cy + 0.55 * u, cx + 0.35 * u, cy + 1.0 * u, cx, cy + 1.08 * u);
  cairo_curve_to(cr, cx - 0.35 * u, cy + 1.0 * u, cx - 0.86 * u, cy + 0.55 * u, cx - 0.86 * u, cy - 0.1 * u);
  cairo_close_path(cr);
}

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
  cairo_arc_negative(cr, cx, cy - 0.15 * u, 0.98 * u, 0, M_PI);
  cairo_close_path(cr);
  Outline(cr, look.hair, look.hair.Darker(0.45), pen);
}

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
        const double x = cx - 0.9 * u + 1.8 * u * i / locks;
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
  cairo_arc(cr, cx, cy - 0.15 * u, 0.7 * u, M_PI * 1.15, M_PI * 1.55);
  look.hair.Lighter(0.55).Use(cr, 0.6);
  cairo_set_line_width(cr, 0.12 * u);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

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
  cairo_arc(cr, x + (left ? -0.04 : 0.03) * u, y - 0.04 * u, 0.032 * u, 0, 2 * M_PI);
  Rgb{255, 255, 255}.Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // Upper lid line, heavier at the outer corner.
  cairo_new_path(cr);
  cairo_move_to(cr, x - 0.15 * u, y - h * 0.5);
  cairo_curve_to(cr, x - 0.08 * u, y - h * 1.15, x + 0.08 * u, y - h * 1.15, x + 0.15 * u, y - h * 0.5);
  kLine.Darker(0.2).Use(cr);
  cairo_set_line_width(cr, pen * 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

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
      cairo_move_to(cr, cx - 0.12 * u, y + 0.05 * u);
      cairo_curve_to(cr, cx - 0.05 * u, y - 0.04 * u, cx + 0.05 * u, y - 0.04 * u, cx + 0.12 * u, y + 0.05 * u);
      break;
    case Expression::Smug:
      cairo_move_to(cr, cx - 0.1 * u, y + 0.02 * u);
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

// The outline of the shoulders and torso, running off the bottom of the picture.
void TorsoPath(cairo_t* cr, const double cx, const double shoulder, const double bottom, const double u) {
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
void Arms(cairo_t* cr, const Rgb cloth, const double cx, const double shoulder, const double bottom, const double u,
          const double pen) {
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
    cloth.Darker(0.18).Use(cr);
    cairo_fill_preserve(cr);
    cloth.Darker(0.6).Use(cr);
    cairo_set_line_width(cr, pen * 0.8);
    cairo_stroke(cr);
  }
}

// Festival clothes: a wrapped robe with a crossed collar, a wide sash and her emblem
// scattered over the cloth.
void Festival(cairo_t* cr, const Character& who, const Rgb cloth, const double cx, const double shoulder,
              const double bottom, const double u, const double pen) {
  TorsoPath(cr, cx, shoulder, bottom, u);
  cairo_pattern_t* robe = cairo_pattern_create_linear(cx - 1.9 * u, 0, cx + 1.9 * u, 0);
  AddStop(robe, 0, cloth.Darker(0.3));
  AddStop(robe, 0.5, cloth.Lighter(0.15));
  AddStop(robe, 1, cloth.Darker(0.35));
  cairo_set_source(cr, robe);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(robe);
  cloth.Darker(0.55).Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_stroke(cr);
  cairo_save(cr);
  TorsoPath(cr, cx, shoulder, bottom, u);
  cairo_clip(cr);
  for (int row = 0; row < 6; ++row)
    for (int col = -2; col <= 2; ++col)
      emblems::DrawEmblem(cr, who.emblem, cx + col * 0.8 * u + (row % 2) * 0.4 * u, shoulder + (0.5 + row * 0.8) * u,
                          0.14 * u, cloth.Lighter(0.45), cloth.Lighter(0.2));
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
  cairo_rectangle(cr, cx - 1.75 * u, shoulder + 2.3 * u, 3.5 * u, 0.75 * u);
  Outline(cr, {236, 196, 96}, {140, 96, 30}, pen);
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 1.75 * u, shoulder + 2.6 * u, 3.5 * u, 0.12 * u);
  who.colour.Darker(0.3).Use(cr);
  cairo_fill(cr);
}

void Body(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  const double pen = std::fmax(1, 0.05 * u);
  const Rgb cloth = pose.form == 1 ? who.colour.Lighter(0.12) : who.colour.Darker(0.1);
  const double shoulder = cy + 1.55 * u;
  const double bottom = cy + 8 * u;
  // Neck first, so the collar overlaps it.
  cairo_new_path(cr);
  cairo_rectangle(cr, cx - 0.24 * u, cy + 0.7 * u, 0.48 * u, 1.0 * u);
  Outline(cr, kSkinShade, kLine, pen);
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
    cloth.Darker(0.35).Use(cr, 0.6);
    cairo_set_line_width(cr, pen);
    cairo_stroke(cr);
    cairo_rectangle(cr, cx - 1.62 * u, shoulder + 2.7 * u, 3.24 * u, 0.22 * u);
    Rgb{232, 192, 92}.Use(cr);
    cairo_fill(cr);
    for (const int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * 1.55 * u, shoulder + 0.55 * u);
      cairo_scale(cr, 0.42 * u, 0.34 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      Outline(cr, cloth.Lighter(0.25), Rgb{200, 160, 70}, pen);
    }
    emblems::DrawEmblem(cr, who.emblem, cx, cy + 1.3 * u, 0.16 * u, {246, 214, 120}, {110, 70, 20});
    cairo_new_path(cr);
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

}  // namespace

static void HeldProp(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  const double pen = std::fmax(1, 0.05 * u);
  const double chest = cy + 3.4 * u;
  switch (pose.prop) {
    case Prop::None: return;
    case Prop::Lantern: {
      const double x = cx + 1.3 * u, y = chest + 0.6 * u;
      cairo_new_path(cr);
      cairo_move_to(cr, x, y - 1.0 * u);
      cairo_line_to(cr, x, y - 0.55 * u);
      Rgb{90, 60, 40}.Use(cr);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
      cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, 1.2 * u);
      AddStop(glow, 0, {255, 190, 100}, 0.5);
      AddStop(glow, 1, {255, 190, 100}, 0.0);
      cairo_arc(cr, x, y, 1.2 * u, 0, 2 * M_PI);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 0.45 * u, 0.55 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      Outline(cr, {250, 110, 80}, {120, 40, 30}, pen);
      emblems::DrawEmblem(cr, who.emblem, x, y, 0.25 * u, {255, 230, 150}, {120, 40, 30});
      return;
    }
    case Prop::Book:
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, chest);
      cairo_rotate(cr, -0.15);
      cairo_rectangle(cr, -0.7 * u, -0.5 * u, 1.4 * u, 1.0 * u);
      cairo_restore(cr);
      Outline(cr, {40, 50, 110}, {20, 24, 60}, pen);
      for (int i = 0; i < 5; ++i) {
        shapes::Star(cr, cx - 0.4 * u + i * 0.2 * u, chest - 0.2 * u + (i % 2) * 0.3 * u, 0.09 * u, 0.04 * u, 4);
        Rgb{250, 240, 200}.Use(cr);
        cairo_fill(cr);
      }
      return;
    case Prop::Jar:
      cairo_new_path(cr);
      shapes::RoundedRect(cr, cx - 0.55 * u, chest - 0.6 * u, 1.1 * u, 1.2 * u, 0.3 * u);
      Outline(cr, {230, 240, 250}, {120, 130, 150}, pen);
      for (int i = 0; i < 7; ++i) {
        cairo_arc(cr, cx - 0.3 * u + (i % 3) * 0.3 * u, chest + 0.3 * u - (i / 3) * 0.28 * u, 0.12 * u, 0, 2 * M_PI);
        Rgb{246, 200, 70}.Use(cr);
        cairo_fill(cr);
      }
      return;
    case Prop::FlowerCrown:
      for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (1.1 + 0.8 * i / 6.0);
        emblems::DrawPictogram(cr, emblems::Pictogram::Flower, cx + std::cos(a) * 0.95 * u,
                               cy - 0.15 * u + std::sin(a) * 0.95 * u, 0.22 * u, who.colour, {110, 60, 60});
      }
      return;
  }
}

Expression ExpressionFromText(const std::string& text) {
  struct Word { const char* word; Expression e; };
  static const Word kWords[] = {
      {"big grin", Expression::Laugh}, {"playful", Expression::Laugh}, {"sly", Expression::Smug},
      {"mischiev", Expression::Smug}, {"sleepy", Expression::Smug}, {"polite", Expression::Smile},
      {"gentle", Expression::Smile}, {"shy", Expression::Smile}, {"grin", Expression::Smile},
      {"laugh", Expression::Laugh}, {"大笑", Expression::Laugh}, {"joy", Expression::Laugh},
      {"smug", Expression::Smug}, {"不敵", Expression::Smug}, {"得意", Expression::Smug}, {"にやり", Expression::Smug},
      {"smile", Expression::Smile}, {"happy", Expression::Smile}, {"笑", Expression::Smile}, {"喜", Expression::Smile},
      {"angry", Expression::Angry}, {"怒", Expression::Angry}, {"悔", Expression::Angry},
      {"surpris", Expression::Surprised}, {"驚", Expression::Surprised}, {"shock", Expression::Surprised},
      {"sad", Expression::Sad}, {"泣", Expression::Sad}, {"悲", Expression::Sad}, {"cry", Expression::Sad}, {"困", Expression::Sad},
  };
  for (const Word& w : kWords)
    if (text.find(w.word) != std::string::npos) return w.e;
  return Expression::Neutral;
}

Pose PoseFromText(const std::string& raw) {
  // "lantern festival" names the occasion, not something she holds.
  std::string text = raw;
  for (const char* occasion : {"lantern-festival", "lantern festival"})
    for (auto at = text.find(occasion); at != std::string::npos; at = text.find(occasion))
      text.replace(at, std::string(occasion).size(), "festival");
  Pose pose;
  pose.expression = ExpressionFromText(text);
  pose.blush = text.find("shy") != std::string::npos || text.find("照") != std::string::npos;
  if (text.find("_fes") != std::string::npos || text.find("festival") != std::string::npos ||
      text.find("costume") != std::string::npos || text.find("祭") != std::string::npos)
    pose.form = 2;
  if (text.find("gown") != std::string::npos || text.find("transform") != std::string::npos ||
      text.find("変身") != std::string::npos)
    pose.form = 1;
  struct Held { const char* word; Prop prop; };
  static const Held kHeld[] = {{"lantern", Prop::Lantern}, {"book", Prop::Book}, {"jar", Prop::Jar}, {"crown of", Prop::FlowerCrown}, {"flower crown", Prop::FlowerCrown},
                               {"提灯", Prop::Lantern}, {"本", Prop::Book}};
  for (const Held& h : kHeld)
    if (text.find(h.word) != std::string::npos) {
      pose.prop = h.prop;
      break;
    }
  return pose;
}

void DrawFigure(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  cairo_save(cr);
  if (who.id == 0) {
    Silhouette(cr, who, cx, cy, u);
    cairo_restore(cr);
    return;
  }
  const Look& look = kLooks[static_cast<std::size_t>(who.id)];
  const double pen = std::fmax(1, 0.05 * u);
  // Everything above the shoulders turns with the head.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 1.2 * u);
  cairo_rotate(cr, pose.tilt);
  cairo_translate(cr, -cx, -(cy + 1.2 * u));
  BackHair(cr, look, cx, cy, u, pen);
  cairo_restore(cr);
  Body(cr, who, pose, cx, cy, u);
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
  emblems::DrawEmblem(cr, who.emblem, cx + 0.72 * u, cy - 0.72 * u, (pose.form == 1 ? 0.34 : 0.26) * u, gold, {110, 70, 20});
  cairo_restore(cr);
  HeldProp(cr, who, pose, cx, cy, u);
}
