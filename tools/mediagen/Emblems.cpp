/*
 * Draws the emblems and card pictograms as cairo paths whose coordinates are fractions of r around
 * (cx, cy), so one set of proportions serves every size. The two public functions save the cairo
 * state, clear the path, choose a shape by name or enum value and restore the state at the end.
 * Helpers such as Crown and DropShape only append to the current path, which FillAndOutline then
 * paints and clears; Coin, LeafVeins and Blossom paint for themselves. The order of the steps
 * matters, because later shapes cover earlier ones and a path left behind would be painted with
 * the next shape.
 */
#include "Emblems.h"

#include "Shapes.h"

#include <cmath>
#include <string>

namespace emblems {
namespace {

// Strokes after filling, so the inner half of the line lies over the fill. cairo_fill_preserve
// keeps the path for the stroke and cairo_stroke then clears it, which lets callers start the next
// shape at once. Source, line width and join stay set until the caller's cairo_restore.
void FillAndOutline(cairo_t* cr, const Rgb fill, const Rgb outline, const double pen) {
  fill.Use(cr);
  cairo_fill_preserve(cr);
  outline.Use(cr);
  cairo_set_line_width(cr, pen);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Crown(cairo_t* cr, const double cx, const double cy, const double r) {
  cairo_move_to(cr, cx - r * 0.85, cy + r * 0.55);
  cairo_line_to(cr, cx - r * 0.95, cy - r * 0.45);
  cairo_line_to(cr, cx - r * 0.45, cy + r * 0.05);
  cairo_line_to(cr, cx, cy - r * 0.75);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.05);
  cairo_line_to(cr, cx + r * 0.95, cy - r * 0.45);
  cairo_line_to(cr, cx + r * 0.85, cy + r * 0.55);
  cairo_close_path(cr);
}

void Coin(cairo_t* cr, const double cx, const double cy, const double r, const Rgb fill, const Rgb outline) {
  cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
  // The lower bound keeps the line visible on small emblems: at r = 10, r * 0.09 is 0.9 and
  // becomes 1.
  FillAndOutline(cr, fill, outline, std::fmax(1, r * 0.09));
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  outline.Use(cr, 0.7);
  cairo_set_line_width(cr, std::fmax(0.8, r * 0.06));
  cairo_stroke(cr);
  // The square hole of the old trade coins of Velmora.
  cairo_rectangle(cr, cx - r * 0.18, cy - r * 0.18, r * 0.36, r * 0.36);
  // Painted over the disc, not cut out of it, in the outline colour moved 35% towards the fill.
  FillAndOutline(cr, outline.Mix(fill, 0.35), outline, std::fmax(0.8, r * 0.05));
}

void Thorn(cairo_t* cr, const double cx, const double cy, const double r) {
  // A vine bent into an S with four hooked spikes.
  cairo_move_to(cr, cx - r * 0.15, cy + r * 0.95);
  cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.3, cx + r * 0.6, cy - r * 0.1, cx + r * 0.05, cy - r * 0.95);
  cairo_curve_to(cr, cx + r * 0.8, cy - r * 0.1, cx - r * 0.35, cy + r * 0.3, cx + r * 0.15, cy + r * 0.95);
  cairo_close_path(cr);
  // Each row holds base x, base y, tip x and tip y as fractions of r. The base edge runs from 0.1
  // above base y to 0.12 below it, and every spike is a closed subpath of its own.
  const double spikes[4][4] = {{-0.42, 0.45, -0.95, 0.3}, {0.32, 0.05, 0.95, -0.1},
                               {-0.1, -0.35, -0.75, -0.65}, {0.25, 0.62, 0.8, 0.85}};
  for (const auto& s : spikes) {
    cairo_move_to(cr, cx + r * s[0], cy + r * (s[1] - 0.1));
    cairo_line_to(cr, cx + r * s[2], cy + r * s[3]);
    cairo_line_to(cr, cx + r * s[0], cy + r * (s[1] + 0.12));
    cairo_close_path(cr);
  }
}

void Moon(cairo_t* cr, const double cx, const double cy, const double r) {
  cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * M_PI);
  // Without a new subpath cairo_arc_negative would join the first circle to the second with a
  // straight line.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx + r * 0.38, cy - r * 0.18, r * 0.7, 0, -2 * M_PI);
  // Under this rule the area inside both circles stays empty. It belongs to the cairo state, so it
  // holds for the FillAndOutline that follows and ends with the cairo_restore in DrawEmblem.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void Leaf(cairo_t* cr, const double cx, const double cy, const double r) {
  cairo_move_to(cr, cx - r * 0.75, cy + r * 0.75);
  cairo_curve_to(cr, cx - r * 0.9, cy - r * 0.3, cx - r * 0.1, cy - r * 0.9, cx + r * 0.85, cy - r * 0.85);
  cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.1, cx + r * 0.3, cy + r * 0.9, cx - r * 0.75, cy + r * 0.75);
  cairo_close_path(cr);
}

// Has to run after the leaf is painted, or the fill would cover the veins. The midrib and the side
// veins are gathered in one path and stroked once, so the 0.8 opacity does not build up where they
// cross.
void LeafVeins(cairo_t* cr, const double cx, const double cy, const double r, const Rgb outline) {
  cairo_move_to(cr, cx - r * 0.75, cy + r * 0.75);
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.1, cx + r * 0.3, cy - r * 0.4, cx + r * 0.8, cy - r * 0.8);
  for (int i = 0; i < 3; ++i) {
    // The pairs of side veins start at t = -0.45, -0.1 and 0.25, one vein running right and one
    // running up from each start.
    const double t = -0.45 + i * 0.35;
    cairo_move_to(cr, cx + r * t, cy - r * t * 0.9);
    cairo_line_to(cr, cx + r * (t + 0.3), cy - r * t * 0.9 + r * 0.05);
    cairo_move_to(cr, cx + r * t, cy - r * t * 0.9);
    cairo_line_to(cr, cx + r * (t - 0.02), cy - r * t * 0.9 - r * 0.3);
  }
  outline.Use(cr, 0.8);
  cairo_set_line_width(cr, std::fmax(0.8, r * 0.07));
  cairo_stroke(cr);
}

}  // namespace

void DrawEmblem(cairo_t* cr, const std::string_view name, const double cx, const double cy,
                const double r, const Rgb fill, const Rgb outline) {
  cairo_save(cr);
  // cairo_save does not cover the current path, so whatever the caller left there is dropped here.
  cairo_new_path(cr);
  const double pen = std::fmax(1, r * 0.1);
  if (name == "crown") {
    Crown(cr, cx, cy, r);
    FillAndOutline(cr, fill, outline, pen);
    for (const double dx : {-0.95, 0.0, 0.95}) {
      // The balls sit 0.07 r above the crown's points: the middle point is at 0.75 r and its ball
      // at 0.82 r, the outer ones at 0.45 r and 0.52 r.
      cairo_arc(cr, cx + r * dx, cy - r * (dx == 0 ? 0.82 : 0.52), r * 0.13, 0, 2 * M_PI);
      FillAndOutline(cr, fill.Lighter(0.4), outline, pen * 0.6);
    }
  } else if (name == "coin") {
    Coin(cr, cx, cy, r, fill, outline);
  } else if (name == "thorn") {
    Thorn(cr, cx, cy, r);
    FillAndOutline(cr, fill, outline, pen);
  } else if (name == "moon") {
    Moon(cr, cx, cy, r);
    FillAndOutline(cr, fill, outline, pen);
  } else if (name == "leaf") {
    Leaf(cr, cx, cy, r);
    FillAndOutline(cr, fill, outline, pen);
    LeafVeins(cr, cx, cy, r, outline);
  } else {
    // Serves "star" and also any name not matched above, so an unknown emblem still gives a
    // picture.
    shapes::Star(cr, cx, cy, r * 0.95, r * 0.42, 5);
    FillAndOutline(cr, fill, outline, pen);
  }
  cairo_restore(cr);
}

namespace {

// Only builds the path: from the tip down the right side, round the bottom and up the left. With y
// pointing down, the arc from 0 to pi passes through the bottom, which lies at 0.35 r + 0.72 r =
// 1.07 r below cy.
void DropShape(cairo_t* cr, const double cx, const double cy, const double r) {
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.25, cy - r * 0.45, cx + r * 0.72, cy - r * 0.05, cx + r * 0.72, cy + r * 0.35);
  cairo_arc(cr, cx, cy + r * 0.35, r * 0.72, 0, M_PI);
  cairo_curve_to(cr, cx - r * 0.72, cy - r * 0.05, cx - r * 0.25, cy - r * 0.45, cx, cy - r);
  cairo_close_path(cr);
}

// Paints five overlapping petals and then the yellow centre, which covers the place where they
// meet. Petal centres lie 0.55 r out with a radius of 0.45 r, so the flower reaches r before the
// pen width is added. The path is cleared before each circle, so an unpainted path of the caller
// is lost.
void Blossom(cairo_t* cr, const double cx, const double cy, const double r, const Rgb petal, const Rgb outline,
             const double pen) {
  for (int i = 0; i < 5; ++i) {
    // Starts straight up, at -90 degrees with y pointing down, and steps by 72 degrees.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    cairo_new_path(cr);
    cairo_arc(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.45, 0, 2 * M_PI);
    FillAndOutline(cr, petal, outline, pen);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
  FillAndOutline(cr, {250, 214, 90}, outline, pen);
}

}  // namespace

// Every case starts from an empty path and paints back to front. Only Drop and Cards read count,
// and several cases use fixed colours in place of fill for some or all parts.
void DrawPictogram(cairo_t* cr, const Pictogram what, const double cx, const double cy, const double r,
                   const Rgb fill, const Rgb outline, const int count) {
  cairo_save(cr);
  cairo_new_path(cr);
  const double pen = std::fmax(0.8, r * 0.08);
  switch (what) {
    case Pictogram::Drop: {
      static const Rgb kMetals[] = {{214, 130, 76}, {206, 214, 228}, {246, 204, 84}};
      // A count of 2 reads kMetals[1]; a count outside 1 to 3 takes the fill colour, which also
      // keeps the index inside the array.
      const Rgb metal = count >= 1 && count <= 3 ? kMetals[count - 1] : fill;
      DropShape(cr, cx, cy, r);
      // The small inner circle is shifted to the upper left, so the light seems to fall from
      // there. The tip at cy - r lies beyond the outer circle, whose top is at cy - 0.8 r, and
      // takes the colour of the last stop.
      cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.25, cy, r * 0.1, cx, cy + r * 0.2, r);
      AddStop(p, 0, metal.Lighter(0.6));
      AddStop(p, 1, metal.Darker(0.1));
      cairo_set_source(cr, p);
      cairo_fill_preserve(cr);
      // The context took its own reference in cairo_set_source, so this one can be released now.
      cairo_pattern_destroy(p);
      outline.Use(cr);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
      cairo_arc(cr, cx - r * 0.28, cy + r * 0.2, r * 0.14, 0, 2 * M_PI);
      Rgb{255, 255, 255}.Use(cr, 0.85);
      cairo_fill(cr);
      break;
    }
    case Pictogram::Flower:
      // The stem comes first so that the blossom covers its upper end.
      cairo_move_to(cr, cx, cy);
      cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.4, cx - r * 0.1, cy + r * 0.7, cx, cy + r);
      Rgb{60, 130, 60}.Use(cr);
      cairo_set_line_width(cr, pen * 1.5);
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx + r * 0.25, cy + r * 0.65);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, r * 0.3, r * 0.13);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // The unit circle was added under the scaling and keeps its ellipse shape in the path.
      // Restoring before the stroke gives the outline an even width; stroked under the scaling it
      // would be thicker one way than the other.
      cairo_restore(cr);
      FillAndOutline(cr, {90, 170, 80}, outline, pen * 0.7);
      Blossom(cr, cx, cy - r * 0.25, r * 0.7, {245, 150, 175}, outline, pen);
      break;
    case Pictogram::Basket:
      // The handle goes first, then the blossoms, then the basket, whose rim at cy + 0.05 r hides
      // the lower parts of the blossoms.
      cairo_arc(cr, cx, cy - r * 0.05, r * 0.62, M_PI, 2 * M_PI);
      outline.Use(cr);
      cairo_set_line_width(cr, pen * 1.6);
      cairo_stroke(cr);
      Blossom(cr, cx - r * 0.4, cy - r * 0.05, r * 0.38, {240, 130, 150}, outline, pen * 0.7);
      Blossom(cr, cx + r * 0.4, cy - r * 0.05, r * 0.38, {250, 240, 250}, outline, pen * 0.7);
      Blossom(cr, cx, cy - r * 0.22, r * 0.42, {250, 200, 90}, outline, pen * 0.7);
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.85, cy + r * 0.05);
      cairo_line_to(cr, cx + r * 0.85, cy + r * 0.05);
      cairo_line_to(cr, cx + r * 0.6, cy + r * 0.85);
      cairo_line_to(cr, cx - r * 0.6, cy + r * 0.85);
      cairo_close_path(cr);
      FillAndOutline(cr, {196, 150, 90}, outline, pen);
      for (int i = 1; i < 4; ++i) {
        // The lines lie 0.25, 0.45 and 0.65 r below the centre, and each loses 0.03 r more at both
        // ends to roughly follow the narrowing sides.
        cairo_move_to(cr, cx - r * 0.8 + i * 0.03 * r, cy + r * (0.05 + 0.2 * i));
        cairo_line_to(cr, cx + r * 0.8 - i * 0.03 * r, cy + r * (0.05 + 0.2 * i));
      }
      outline.Use(cr, 0.5);
      cairo_set_line_width(cr, pen * 0.6);
      cairo_stroke(cr);
      break;
    case Pictogram::Wreath:
      cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
      Rgb{70, 140, 70}.Use(cr);
      cairo_set_line_width(cr, r * 0.22);
      cairo_stroke(cr);
      for (int i = 0; i < 7; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 7;
        static const Rgb kPetals[] = {{240, 120, 150}, {250, 210, 90}, {250, 245, 250}, {180, 140, 230}};
        // With four colours for seven blossoms, the last one takes 6 % 4 = 2 and so still differs
        // from the first, its neighbour on the ring.
        Blossom(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7, r * 0.28, kPetals[i % 4], outline, pen * 0.6);
      }
      break;
    case Pictogram::Cards: {
      // Zero or a negative count still shows one card, and more than four are drawn as four.
      const int n = std::max(1, std::min(count, 4));
      for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.3);
        // Spreads the cards evenly about the upright: three cards turn by -0.32, 0 and 0.32
        // radians, a single card by 0. The pivot is just above the bottom edge of the cards, so
        // they fan out at the top.
        cairo_rotate(cr, (i - (n - 1) / 2.0) * 0.32);
        shapes::RoundedRect(cr, -r * 0.32, -r * 0.95, r * 0.64, r * 1.0, r * 0.1);
        // The last card lies on top and keeps the full colour; the ones behind it are moved 25%
        // towards white.
        FillAndOutline(cr, fill.Mix({255, 255, 255}, i == n - 1 ? 0.0 : 0.25), outline, pen);
        cairo_restore(cr);
      }
      break;
    }
    case Pictogram::Bolt:
      cairo_move_to(cr, cx + r * 0.15, cy - r * 0.95);
      cairo_line_to(cr, cx - r * 0.55, cy + r * 0.12);
      cairo_line_to(cr, cx - r * 0.02, cy + r * 0.12);
      cairo_line_to(cr, cx - r * 0.22, cy + r * 0.95);
      cairo_line_to(cr, cx + r * 0.58, cy - r * 0.2);
      cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
      cairo_close_path(cr);
      FillAndOutline(cr, fill, outline, pen);
      break;
    case Pictogram::Bag:
      cairo_move_to(cr, cx - r * 0.3, cy - r * 0.5);
      cairo_curve_to(cr, cx - r * 1.0, cy - r * 0.1, cx - r * 0.95, cy + r * 0.9, cx, cy + r * 0.9);
      cairo_curve_to(cr, cx + r * 0.95, cy + r * 0.9, cx + r * 1.0, cy - r * 0.1, cx + r * 0.3, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.45, cy - r * 0.85);
      cairo_line_to(cr, cx - r * 0.45, cy - r * 0.85);
      cairo_close_path(cr);
      FillAndOutline(cr, fill, outline, pen);
      // A separate line across the neck, stroked after the body so that the fill does not cover
      // it.
      cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.35, cy - r * 0.5);
      outline.Use(cr);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
      break;
    case Pictogram::Wind:
      for (int i = 0; i < 3; ++i) {
        // The lengths alternate: 1.4 r, 1.1 r, 1.4 r.
        const double y = cy - r * 0.5 + i * r * 0.5, len = r * (1.4 - 0.3 * (i % 2));
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.9, y);
        cairo_line_to(cr, cx - r * 0.9 + len, y);
        // The curl begins at the circle's lowest point, which is the end of the straight line, and
        // makes three quarters of a turn up and back to the left.
        cairo_arc_negative(cr, cx - r * 0.9 + len, y - r * 0.2, r * 0.2, M_PI / 2, -M_PI);
        outline.Use(cr);
        cairo_set_line_width(cr, pen * 2.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same path is stroked twice, wide in the outline colour and then narrower in the
        // lighter fill, which leaves an edge of (2.6 - 1.2) / 2 = 0.7 pen on each side.
        cairo_stroke_preserve(cr);
        fill.Lighter(0.3).Use(cr);
        cairo_set_line_width(cr, pen * 1.2);
        cairo_stroke(cr);
      }
      break;
    case Pictogram::Recycle:
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The second arrow is the first one turned by half a circle about the centre.
        cairo_rotate(cr, i * M_PI);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r * 0.7, M_PI * 0.15, M_PI * 0.85);
        // Runs back along the inner radius, so that closing the path gives a curved band and not a
        // filled segment.
        cairo_arc_negative(cr, 0, 0, r * 0.42, M_PI * 0.85, M_PI * 0.15);
        cairo_close_path(cr);
        FillAndOutline(cr, fill, outline, pen);
        // 0.56 r is the middle of the band, (0.7 + 0.42) / 2, which centres the arrowhead on the
        // end at 27 degrees.
        const double ax = r * 0.56 * std::cos(M_PI * 0.15), ay = r * 0.56 * std::sin(M_PI * 0.15);
        cairo_move_to(cr, ax - r * 0.32, ay);
        cairo_line_to(cr, ax + r * 0.32, ay);
        cairo_line_to(cr, ax + r * 0.05, ay - r * 0.42);
        cairo_close_path(cr);
        FillAndOutline(cr, fill, outline, pen);
        cairo_restore(cr);
      }
      break;
    case Pictogram::Cauldron:
      for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // The bubbles grow from left to right with radii 0.14, 0.18 and 0.22 r, and the middle one
        // sits higher. They are painted before the pot and its contents so that those cover them
        // where they overlap.
        cairo_arc(cr, cx - r * 0.3 + i * r * 0.3, cy - r * (0.55 + 0.2 * (i % 2)), r * (0.14 + 0.04 * i), 0, 2 * M_PI);
        FillAndOutline(cr, fill.Lighter(0.5), outline, pen * 0.6);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.85, cy - r * 0.3);
      cairo_line_to(cr, cx + r * 0.85, cy - r * 0.3);
      cairo_curve_to(cr, cx + r * 0.95, cy + r * 0.6, cx + r * 0.5, cy + r * 0.9, cx, cy + r * 0.9);
      cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.9, cx - r * 0.95, cy + r * 0.6, cx - r * 0.85, cy - r * 0.3);
      cairo_close_path(cr);
      FillAndOutline(cr, {80, 76, 96}, outline, pen);
      cairo_save(cr);
      cairo_translate(cr, cx, cy - r * 0.3);
      // The half width of 0.85 r matches the top corners of the pot, so the ellipse forms its
      // opening.
      cairo_scale(cr, r * 0.85, r * 0.18);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      FillAndOutline(cr, fill.Lighter(0.2), outline, pen);
      DropShape(cr, cx + r * 0.05, cy + r * 0.35, r * 0.3);
      FillAndOutline(cr, {246, 204, 84}, outline, pen * 0.6);
      break;
    case Pictogram::Book:
      // side mirrors the x offsets about cx, so one set of numbers gives both pages.
      for (const int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - r * 0.55);
        cairo_curve_to(cr, cx + side * r * 0.4, cy - r * 0.75, cx + side * r * 0.75, cy - r * 0.7, cx + side * r * 0.95, cy - r * 0.6);
        cairo_line_to(cr, cx + side * r * 0.95, cy + r * 0.6);
        cairo_curve_to(cr, cx + side * r * 0.75, cy + r * 0.5, cx + side * r * 0.4, cy + r * 0.5, cx, cy + r * 0.7);
        cairo_close_path(cr);
        FillAndOutline(cr, {250, 244, 226}, outline, pen);
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, cx + side * r * 0.18, cy - r * (0.3 - 0.25 * i));
          cairo_line_to(cr, cx + side * r * 0.78, cy - r * (0.38 - 0.25 * i));
        }
        outline.Use(cr, 0.5);
        cairo_set_line_width(cr, pen * 0.6);
        cairo_stroke(cr);
      }
      // Painted last to cover the seam where the two pages meet.
      cairo_rectangle(cr, cx - r * 0.06, cy - r * 0.6, r * 0.12, r * 1.3);
      fill.Use(cr);
      cairo_fill(cr);
      break;
    case Pictogram::Rain: {
      for (int i = 0; i < 4; ++i) {
        DropShape(cr, cx - r * 0.55 + i * r * 0.36, cy + r * (0.45 + 0.2 * (i % 2)), r * 0.22);
        FillAndOutline(cr, {120, 180, 240}, outline, pen * 0.6);
      }
      cairo_new_path(cr);
      cairo_arc(cr, cx - r * 0.45, cy - r * 0.15, r * 0.35, M_PI * 0.5, M_PI * 1.5);
      cairo_arc(cr, cx - r * 0.1, cy - r * 0.45, r * 0.42, M_PI, M_PI * 1.9);
      // The end angle is smaller than the start, so cairo adds a full turn to it and the arc runs
      // round the right side to the bottom. Straight lines join the three arcs into one outline.
      cairo_arc(cr, cx + r * 0.45, cy - r * 0.2, r * 0.38, M_PI * 1.4, M_PI * 0.5);
      cairo_close_path(cr);
      FillAndOutline(cr, {200, 206, 222}, outline, pen);
      break;
    }
    case Pictogram::Fairy:
      for (const int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + side * r * 0.4, cy - r * 0.1);
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, r * 0.4, r * 0.65);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillAndOutline(cr, {220, 236, 255}, outline, pen * 0.7);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, cx - r * 0.35, cy + r * 0.9);
      cairo_line_to(cr, cx + r * 0.35, cy - r * 0.4);
      outline.Use(cr);
      cairo_set_line_width(cr, pen * 1.4);
      cairo_stroke(cr);
      // The star follows the stick so that it covers its upper end.
      shapes::Star(cr, cx + r * 0.42, cy - r * 0.55, r * 0.42, r * 0.18, 5);
      FillAndOutline(cr, {250, 220, 90}, outline, pen);
      break;
    case Pictogram::Cat:
      cairo_move_to(cr, cx - r * 0.8, cy - r * 0.1);
      cairo_line_to(cr, cx - r * 0.75, cy - r * 0.9);
      cairo_line_to(cr, cx - r * 0.3, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.3, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.75, cy - r * 0.9);
      cairo_line_to(cr, cx + r * 0.8, cy - r * 0.1);
      cairo_curve_to(cr, cx + r * 0.85, cy + r * 0.7, cx - r * 0.85, cy + r * 0.7, cx - r * 0.8, cy - r * 0.1);
      cairo_close_path(cr);
      FillAndOutline(cr, {70, 64, 80}, outline, pen);
      for (const int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + side * r * 0.32, cy);
        cairo_scale(cr, r * 0.16, r * 0.12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillAndOutline(cr, {250, 220, 90}, outline, pen * 0.5);
      }
      cairo_new_path(cr);
      // The only part of the cat in the caller's fill colour; head and eyes have fixed colours.
      cairo_rectangle(cr, cx - r * 0.55, cy + r * 0.42, r * 1.1, r * 0.2);
      FillAndOutline(cr, fill, outline, pen * 0.6);  // the thief's scarf
      break;
    case Pictogram::Star:
      shapes::Star(cr, cx, cy, r * 0.95, r * 0.42, 5);
      FillAndOutline(cr, {250, 222, 110}, outline, pen);
      for (int i = 0; i < 3; ++i) {
        // Two sparkles stand at the upper left and upper right; for i = 1 the negative factor puts
        // the third one 0.85 r below the centre.
        shapes::Star(cr, cx + r * (i - 1) * 0.75, cy - r * (i == 1 ? -0.85 : 0.75), r * 0.2, r * 0.07, 4);
        fill.Lighter(0.5).Use(cr);
        cairo_fill(cr);
      }
      break;
  }
  cairo_restore(cr);
}

}  // namespace emblems
