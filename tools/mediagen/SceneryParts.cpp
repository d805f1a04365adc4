/*
 * Paints the pieces that the indoor and outdoor scenes are put together from: skies, stars,
 * clouds, rows of houses, lights, water, flowers and boats. Each painter draws straight onto the
 * cairo context over what is there, so a scene calls them from back to front. Sky and water take
 * their colours from the same table by time of day, which keeps them matched. The random painters
 * draw from the caller's generator, so adding or reordering calls changes everything painted
 * later. None of them saves the context, and most expect an empty path on entry.
 */
#include "SceneryParts.h"

#include "Emblems.h"
#include "Palette.h"
#include "Rng.h"
#include "Shapes.h"

#include <cmath>

namespace scenery {

Sky SkyOf(const TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day: return {{110, 170, 226}, {214, 232, 244}};
    case TimeOfDay::Evening: return {{70, 60, 130}, {246, 160, 110}};
    // Night leaves the switch for the return below it, so a value comes back on every route.
    case TimeOfDay::Night: break;
  }
  return {{14, 18, 48}, {60, 54, 110}};
}

void SkyGradient(cairo_t* cr, const TimeOfDay time, const double w, const double h, const double horizon) {
  const Sky sky = SkyOf(time);
  // The rectangle fills the whole area although the gradient ends at the horizon. Scenes with
  // ground or sea paint over the lower part.
  cairo_rectangle(cr, 0, 0, w, h);
  shapes::FillVertical(cr, 0, horizon, sky.top, sky.horizon);
  cairo_new_path(cr);
}

void Stars(cairo_t* cr, Rng& rng, const double w, const double h) {
  for (int i = 0; i < 90; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(0.4, 1.6);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Rgb{255, 250, 230}.Use(cr, rng.Range(0.3, 0.9));
    cairo_fill(cr);
  }
}

void Moon(cairo_t* cr, const double x, const double y, const double r) {
  // The halo starts at the rim, not at the centre, and fades out at four radii. The disc painted
  // afterwards covers its middle.
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, r, x, y, r * 4);
  AddStop(glow, 0, {255, 240, 200}, 0.35);
  AddStop(glow, 1, {255, 240, 200}, 0.0);
  cairo_arc(cr, x, y, r * 4, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Rgb{252, 244, 214}.Use(cr);
  cairo_fill(cr);
}

void Clouds(cairo_t* cr, Rng& rng, const double w, const double h, const Rgb colour, const double alpha) {
  for (int i = 0; i < 7; ++i) {
    const double cx = rng.Range(0, w), cy = rng.Range(h * 0.08, h * 0.4), s = rng.Range(0.6, 1.3) * w / 10;
    for (int k = 0; k < 5; ++k) {
      cairo_arc(cr, cx + (k - 2) * s * 0.55, cy + (k % 2 ? -s * 0.2 : 0), s * (k == 2 ? 0.6 : 0.42), 0, 2 * M_PI);
      // Keeps the five puffs apart in one path. They are then filled together, so their overlaps
      // are no more opaque than the rest of the cloud.
      cairo_new_sub_path(cr);
    }
    colour.Use(cr, alpha);
    cairo_fill(cr);
  }
}

// Rows of tall narrow houses with steep roofs; lit windows at night.
void Skyline(cairo_t* cr, Rng& rng, const double w, const double ground, const Rgb shade, const bool lit,
             const double scale) {
  // By day the houses show their painted fronts; by night they are silhouettes.
  static const Rgb kFronts[] = {{236, 214, 180}, {214, 140, 110}, {236, 180, 170}, {190, 206, 200}, {240, 226, 150}};
  // Starts left of the picture so that the first house is cut by the edge. Each step is at least
  // (50 - 8) * scale, so scale must be above zero for the loop to end.
  double x = -20;
  while (x < w + 20) {
    // A front colour is drawn from rng only by day, so lit and unlit rows differ in their houses
    // too.
    const Rgb body = lit ? shade : kFronts[rng.Below(5)].Mix(shade, 0.35);
    const double bw = rng.Range(50, 110) * scale, bh = rng.Range(120, 260) * scale;
    const double top = ground - bh;
    cairo_new_path(cr);
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, top);
    cairo_line_to(cr, x + bw / 2, top - rng.Range(30, 70) * scale);
    cairo_line_to(cr, x + bw, top);
    cairo_line_to(cr, x + bw, ground);
    cairo_close_path(cr);
    body.Use(cr);
    cairo_fill(cr);
    // Windows are 10 by 16 units on a grid of 22 by 34, kept clear of the walls: a house 50 units
    // wide gets one column, one of 110 gets four.
    for (double wy = top + 18 * scale; wy < ground - 30 * scale; wy += 34 * scale)
      for (double wx = x + 10 * scale; wx < x + bw - 18 * scale; wx += 22 * scale) {
        if (rng.Unit() < (lit ? 0.45 : 0.2)) {
          cairo_rectangle(cr, wx, wy, 10 * scale, 16 * scale);
          (lit ? Rgb{255, 206, 110} : Rgb{90, 120, 150}).Use(cr, 0.9);
          cairo_fill(cr);
        }
      }
    // A negative offset overlaps the next house with this one, a positive one leaves a narrow gap.
    x += bw + rng.Range(-8, 6) * scale;
  }
}

void Glow(cairo_t* cr, const double x, const double y, const double radius, const Rgb colour, const double alpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  AddStop(glow, 0, colour, alpha);
  AddStop(glow, 1, colour, 0.0);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// y is the height of the lamp, not of the foot, which ends 9 s lower. The lamp is drawn last and
// hides the top of the post.
void Lantern(cairo_t* cr, const double x, const double y, const double s) {
  Glow(cr, x, y, s * 6, {255, 200, 110}, 0.5);
  cairo_rectangle(cr, x - s * 0.1, y, s * 0.2, s * 9);
  Rgb{40, 34, 40}.Use(cr);
  cairo_fill(cr);
  shapes::RoundedRect(cr, x - s * 0.6, y - s, s * 1.2, s * 1.6, s * 0.3);
  Rgb{255, 214, 130}.Use(cr);
  cairo_fill(cr);
}

void Sea(cairo_t* cr, const TimeOfDay time, const double w, const double top, const double bottom) {
  const Sky sky = SkyOf(time);
  cairo_rectangle(cr, 0, top, w, bottom - top);
  shapes::FillVertical(cr, top, bottom, sky.horizon.Mix({40, 110, 160}, 0.5), {30, 70, 120});
  cairo_new_path(cr);
  for (double y = top + 6; y < bottom; y += 9)
    for (double x = std::fmod(y * 7.3, 60.0) - 60; x < w; x += 60) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + 22, y);
    }
  Rgb{255, 255, 255}.Use(cr, time == TimeOfDay::Evening ? 0.35 : 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Flower boxes under windows: the town is known for them.
void FlowerDots(cairo_t* cr, Rng& rng, const double x, const double y, const double w, const double h, const int n) {
  static const Rgb kPetals[] = {{240, 110, 140}, {250, 210, 90}, {250, 246, 250}, {190, 140, 230}, {240, 150, 80}};
  for (int i = 0; i < n; ++i) {
    // Strips wider than 200 pixels get dots 1.4 times as large.
    cairo_arc(cr, rng.Range(x, x + w), rng.Range(y, y + h), rng.Range(1.5, 3.5) * (w > 200 ? 1.4 : 1.0), 0, 2 * M_PI);
    kPetals[rng.Below(5)].Use(cr, 0.9);
    cairo_fill(cr);
  }
}

// x and y give the middle of the deck: the hull reaches 16 s below it and the mast 60 s above.
void Boat(cairo_t* cr, const double x, const double y, const double s, const Rgb hull) {
  cairo_move_to(cr, x - 40 * s, y);
  cairo_line_to(cr, x + 40 * s, y);
  cairo_line_to(cr, x + 28 * s, y + 16 * s);
  cairo_line_to(cr, x - 30 * s, y + 16 * s);
  cairo_close_path(cr);
  hull.Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x - 1.5 * s, y - 60 * s, 3 * s, 60 * s);
  Rgb{80, 60, 50}.Use(cr);
  cairo_fill(cr);
  cairo_move_to(cr, x + 2 * s, y - 58 * s);
  cairo_line_to(cr, x + 34 * s, y - 8 * s);
  cairo_line_to(cr, x + 2 * s, y - 8 * s);
  cairo_close_path(cr);
  Rgb{246, 240, 226}.Use(cr);
  cairo_fill(cr);
}

}  // namespace scenery
