// Painters of the indoor places: the card house hall, rooms, tea room, library, a card table.
#include "SceneryParts.h"

#include "Emblems.h"
#include "Palette.h"
#include "Rng.h"
#include "Shapes.h"

#include <cmath>

namespace scenery {

// Hangs the lamp from the top edge, so y sets the length of the cord and s the size of everything
// else. The halo goes down first, so the cord and bulbs stay crisp on top of it.
static void Chandelier(cairo_t* cr, const double x, const double y, const double s) {
  Glow(cr, x, y, s * 5, {255, 214, 140}, 0.55);
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y);
  palette::kBrassDark.Use(cr);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  // Five bulbs sit on a shallow arc: the middle one is at y, and the outermost are a full s to the
  // side and 0.2 s lower.
  for (int i = -2; i <= 2; ++i) {
    cairo_arc(cr, x + i * s * 0.5, y + std::abs(i) * s * 0.1, s * 0.12, 0, 2 * M_PI);
    Rgb{255, 236, 180}.Use(cr);
    cairo_fill(cr);
  }
}

// Works from the back wall forwards. Each layer hides the lower edge of the one before it, so the
// order of the blocks matters.
void Hall(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  const double floor = h * 0.68;
  cairo_rectangle(cr, 0, 0, w, floor);
  shapes::FillVertical(cr, 0, floor, {90, 30, 44}, {140, 56, 60});
  cairo_new_path(cr);
  // Pilasters and arched windows along the back wall.
  const int bays = 5;
  for (int i = 0; i < bays; ++i) {
    // Centres each window in its bay: with five bays they fall at 0.1, 0.3, 0.5, 0.7 and 0.9 of
    // the width.
    const double bx = w * (i + 0.5) / bays;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - w * 0.05, floor - h * 0.12);
    cairo_line_to(cr, bx - w * 0.05, h * 0.2);
    // Since y grows downwards, the angles from pi to 2 pi trace the upper half of the circle.
    // cairo joins the arc to the left side already drawn, so the outline stays in one piece.
    cairo_arc(cr, bx, h * 0.2, w * 0.05, M_PI, 2 * M_PI);
    cairo_line_to(cr, bx + w * 0.05, floor - h * 0.12);
    cairo_close_path(cr);
    const Sky sky = SkyOf(plan.time);
    shapes::FillVertical(cr, h * 0.15, floor, sky.top, sky.horizon);
    shapes::Stroke(cr, w * 0.006, palette::kBrass);
    cairo_new_path(cr);
    // The strip starts 0.08 w right of the window's centre, past the window's edge at 0.05 w and
    // short of the next window, which begins at 0.15 w.
    cairo_rectangle(cr, bx + w * 0.08, 0, w * 0.025, floor);
    Rgb{70, 22, 34}.Use(cr);
    cairo_fill(cr);
  }
  // Wainscot and floor.
  cairo_rectangle(cr, 0, floor - h * 0.1, w, h * 0.1);
  Rgb{76, 40, 30}.Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, floor, w, h - floor);
  shapes::FillVertical(cr, floor, h, {110, 70, 44}, {60, 36, 26});
  cairo_new_path(cr);
  // Floorboards fan out from the middle: the seams are 0.02 w apart at the wall and 0.14 w apart
  // at the bottom edge, which gives the depth.
  for (int i = -8; i < 16; ++i) {
    cairo_move_to(cr, w / 2 + i * w * 0.02, floor);
    cairo_line_to(cr, w / 2 + i * w * 0.14, h);
  }
  Rgb{40, 24, 18}.Use(cr, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Card tables with green baize in the room.
  for (int i = 0; i < 3; ++i) {
    // The tables stand near 0.2, 0.5 and 0.8 of the width, and the middle one is 0.08 h lower so
    // that they do not line up.
    const double tx = w * (0.2 + 0.3 * i + rng.Range(-0.03, 0.03)), ty = floor + h * (0.1 + 0.08 * (i % 2));
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, w * 0.11, h * 0.04);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before painting keeps the ellipse, because cairo stores path points already
    // transformed, but undoes the uneven scale. Otherwise the rim stroke would be thicker one way
    // than the other.
    cairo_restore(cr);
    palette::kFelt.Lighter(0.1).Use(cr);
    cairo_fill_preserve(cr);
    palette::kBrassDark.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_save(cr);
      // Moving the origin to each card's own centre makes it turn in place. The three cards lean
      // by -0.3, 0 and 0.3 radians, like a small fan.
      cairo_translate(cr, tx + (k - 1) * w * 0.03, ty - h * 0.005);
      cairo_rotate(cr, (k - 1) * 0.3);
      cairo_rectangle(cr, -w * 0.008, -h * 0.012, w * 0.016, h * 0.024);
      palette::kIvory.Use(cr);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  Chandelier(cr, w * 0.3, h * 0.14, h * 0.08);
  Chandelier(cr, w * 0.72, h * 0.12, h * 0.08);
}

// TeaRoom starts with this whole picture and lays its own things at fixed shares of w and h, so
// moving the window or the floor here also affects that scene.
void Room(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  shapes::FillVertical(cr, 0, h, {222, 200, 170}, {170, 140, 112});
  cairo_new_path(cr);
  // The stripes are half as wide as their spacing and stop at 0.75 h, where the floor begins.
  for (double x = 0; x < w; x += w / 20) {
    cairo_rectangle(cr, x, 0, w / 40, h * 0.75);
  }
  Rgb{200, 170, 140}.Use(cr, 0.35);
  cairo_fill(cr);
  // Window with the sky outside.
  const double wx = w * 0.55, wy = h * 0.12, ww = w * 0.3, wh = h * 0.42;
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  // The sky painters work from (0, 0), so the origin moves to the window's corner. The clip is set
  // before that, in picture coordinates, and cuts off clouds or moonlight that spill over the
  // frame.
  cairo_translate(cr, wx, wy);
  SkyGradient(cr, plan.time, ww, wh, wh);
  if (plan.time == TimeOfDay::Night) {
    Stars(cr, rng, ww, wh);
    Moon(cr, ww * 0.7, wh * 0.3, wh * 0.08);
  } else {
    Clouds(cr, rng, ww, wh, {255, 255, 255}, 0.6);
  }
  cairo_restore(cr);
  // The frame and both glazing bars share one path and are stroked after the clip is lifted, so
  // the full line width shows.
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_move_to(cr, wx + ww / 2, wy);
  cairo_line_to(cr, wx + ww / 2, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  Rgb{120, 84, 56}.Use(cr);
  cairo_set_line_width(cr, w * 0.008);
  cairo_stroke(cr);
  for (const int side : {-1, 1}) {
    // Each curtain is centred 0.04 w outside the window and is 0.045 w wide to either side at the
    // top, so it just covers the frame.
    const double cx = side < 0 ? wx - w * 0.04 : wx + ww + w * 0.04;
    cairo_move_to(cr, cx - w * 0.045, wy - h * 0.03);
    cairo_curve_to(cr, cx - w * 0.02, wy + wh * 0.5, cx - w * 0.06, wy + wh * 0.9, cx - w * 0.04, wy + wh + h * 0.06);
    cairo_line_to(cr, cx + w * 0.04, wy + wh + h * 0.06);
    cairo_curve_to(cr, cx + w * 0.05, wy + wh * 0.6, cx + w * 0.03, wy + wh * 0.3, cx + w * 0.045, wy - h * 0.03);
    cairo_close_path(cr);
    palette::kWine.Lighter(0.15).Use(cr);
    cairo_fill(cr);
  }
  // Floor, a rug and a small table with a lamp.
  cairo_rectangle(cr, 0, h * 0.75, w, h * 0.25);
  shapes::FillVertical(cr, h * 0.75, h, {130, 90, 60}, {80, 54, 36});
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w * 0.35, h * 0.88);
  cairo_scale(cr, w * 0.25, h * 0.07);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  palette::kFelt.Lighter(0.2).Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.12, h * 0.58, w * 0.16, h * 0.03);
  // The legs run from 0.61 h to 0.77 h, so the feet stand a little below the wall's lower edge at
  // 0.75 h and rest on the floor.
  cairo_rectangle(cr, w * 0.13, h * 0.61, w * 0.015, h * 0.16);
  cairo_rectangle(cr, w * 0.255, h * 0.61, w * 0.015, h * 0.16);
  Rgb{96, 60, 40}.Use(cr);
  cairo_fill(cr);
  Lantern(cr, w * 0.2, h * 0.5, h * 0.02);
}

void TeaRoom(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  Room(cr, plan, rng, w, h);
  // Lace across the window and a round table laid for tea.
  for (int i = 0; i < 14; ++i) {
    // Fourteen scallops need thirteen steps to span the window's 0.3 w exactly. cairo links each
    // arc to the next with a straight line, and those links form the top edge of the lace.
    cairo_arc(cr, w * 0.55 + i * w * 0.3 / 13, h * 0.14, w * 0.012, 0, M_PI);
  }
  Rgb{255, 255, 255}.Use(cr, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, w * 0.45, h * 0.78);
  cairo_scale(cr, w * 0.22, h * 0.06);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  Rgb{250, 246, 240}.Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    const double cx = w * (0.36 + 0.18 * i), cy = h * 0.76;
    cairo_rectangle(cr, cx - w * 0.02, cy - h * 0.04, w * 0.04, h * 0.04);
    Rgb{240, 240, 250}.Use(cr);
    cairo_fill(cr);
    // Half a circle, from straight up round the right side to straight down, makes the cup's
    // handle.
    cairo_arc(cr, cx + w * 0.025, cy - h * 0.02, w * 0.008, -M_PI / 2, M_PI / 2);
    Rgb{200, 180, 200}.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 5; ++i) {
    // The biscuits are 0.012 w apart but 0.018 w across, so each overlaps the last.
    cairo_arc(cr, w * (0.43 + 0.012 * i), h * (0.79 - 0.004 * (i % 2)), w * 0.009, 0, 2 * M_PI);
    Rgb{210, 160, 100}.Use(cr);
    cairo_fill(cr);
  }
}

// Takes no plan: the skylight shows a night sky whatever the time of day.
void Library(cairo_t* cr, Rng& rng, const double w, const double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  shapes::FillVertical(cr, 0, h, {70, 52, 60}, {40, 28, 34});
  cairo_new_path(cr);
  // The skylight full of stars.
  cairo_save(cr);
  cairo_move_to(cr, w * 0.3, h * 0.05);
  cairo_line_to(cr, w * 0.7, h * 0.05);
  cairo_line_to(cr, w * 0.62, h * 0.38);
  cairo_line_to(cr, w * 0.38, h * 0.38);
  cairo_close_path(cr);
  cairo_clip(cr);
  // Sky and stars are painted across the full width, and the clip keeps only what falls inside the
  // skylight.
  SkyGradient(cr, TimeOfDay::Night, w, h * 0.4, h * 0.4);
  Stars(cr, rng, w, h * 0.4);
  cairo_restore(cr);
  cairo_move_to(cr, w * 0.5, h * 0.05);
  cairo_line_to(cr, w * 0.5, h * 0.38);
  cairo_move_to(cr, w * 0.34, h * 0.2);
  cairo_line_to(cr, w * 0.66, h * 0.2);
  Rgb{90, 66, 50}.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Shelves and piles of books.
  static const Rgb kSpines[] = {{150, 50, 50}, {50, 90, 140}, {60, 120, 70}, {170, 130, 50}, {110, 70, 130}};
  for (const double sx : {0.02, 0.76}) {
    for (int row = 0; row < 5; ++row) {
      double x = w * sx;
      const double y = h * (0.12 + row * 0.15);
      // Only a book's left edge is tested, so the last one may stick out past the shelf by up to
      // its own width, at most 0.02 w.
      while (x < w * (sx + 0.22)) {
        const double bw = rng.Range(8, 16) * w / 800, bh = rng.Range(0.09, 0.12) * h;
        // Subtracting the height from the board's level makes books of different heights stand on
        // the same line. The tallest, 0.12 h, still clears the shelf above, as rows are 0.15 h
        // apart.
        cairo_rectangle(cr, x, y + h * 0.13 - bh, bw, bh);
        kSpines[rng.Below(5)].Use(cr);
        cairo_fill(cr);
        x += bw + 1;
      }
      cairo_rectangle(cr, w * sx, y + h * 0.13, w * 0.22, h * 0.015);
      Rgb{100, 70, 46}.Use(cr);
      cairo_fill(cr);
    }
  }
  for (int pile = 0; pile < 3; ++pile)
    for (int k = 0; k < 6 - pile; ++k) {
      const double x = w * (0.3 + 0.15 * pile) + rng.Range(-6, 6), y = h * 0.9 - k * h * 0.03;
      cairo_rectangle(cr, x, y, w * 0.1, h * 0.028);
      kSpines[rng.Below(5)].Use(cr);
      cairo_fill(cr);
    }
  Lantern(cr, w * 0.7, h * 0.7, h * 0.02);
}

void Table(cairo_t* cr, Rng& rng, const double w, const double h) {
  shapes::RadialLight(cr, 0, 0, w, h, w * 0.5, h * 0.45, std::fmax(w, h) * 0.7, palette::kFeltLight.Lighter(0.1),
                      palette::kFeltDark);
  shapes::Lattice(cr, 0, 0, w, h, 14 * w / 800, palette::kFeltLight.Lighter(0.3), 0.05);
  for (int i = 0; i < 14; ++i) {
    cairo_save(cr);
    cairo_translate(cr, rng.Range(0, w), rng.Range(0, h));
    cairo_rotate(cr, rng.Range(-1, 1));
    const double s = w / 800;
    shapes::DropShadow(cr, -27 * s, -43 * s, 54 * s, 86 * s, 5 * s, 4 * s, 0.5);
    // The card is drawn around its own centre, 27 units to each side and 43 up and down, so the
    // random turn spins it in place. One unit is a pixel at a width of 800.
    shapes::RoundedRect(cr, -27 * s, -43 * s, 54 * s, 86 * s, 5 * s);
    static const Rgb kKinds[] = {palette::kResource, palette::kVictory, palette::kAction, palette::kObstruction, palette::kNight};
    const Rgb c = kKinds[rng.Below(5)];
    c.Use(cr);
    cairo_fill(cr);
    // The ivory panel leaves 4 units of colour at the sides, 5 at the bottom and 13 at the top,
    // where the wider band shows the card's kind.
    shapes::RoundedRect(cr, -23 * s, -30 * s, 46 * s, 68 * s, 3 * s);
    palette::kIvory.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  for (int i = 0; i < 10; ++i) {
    const double s = w / 800;
    emblems::DrawEmblem(cr, "coin", rng.Range(0, w), rng.Range(0, h), 14 * s, palette::kResource, palette::kBrassDark);
  }
}

}  // namespace scenery
