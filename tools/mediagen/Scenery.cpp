#include "Scenery.h"

#include "Emblems.h"
#include "Palette.h"
#include "Rng.h"
#include "Shapes.h"

#include <cmath>

namespace {

struct Sky {
  Rgb top, horizon;
};

Sky SkyOf(const TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day: return {{110, 170, 226}, {214, 232, 244}};
    case TimeOfDay::Evening: return {{70, 60, 130}, {246, 160, 110}};
    case TimeOfDay::Night: break;
  }
  return {{14, 18, 48}, {60, 54, 110}};
}

void SkyGradient(cairo_t* cr, const TimeOfDay time, const double w, const double h, const double horizon) {
  const Sky sky = SkyOf(time);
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
  double x = -20;
  while (x < w + 20) {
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
    for (double wy = top + 18 * scale; wy < ground - 30 * scale; wy += 34 * scale)
      for (double wx = x + 10 * scale; wx < x + bw - 18 * scale; wx += 22 * scale) {
        if (rng.Unit() < (lit ? 0.45 : 0.2)) {
          cairo_rectangle(cr, wx, wy, 10 * scale, 16 * scale);
          (lit ? Rgb{255, 206, 110} : Rgb{90, 120, 150}).Use(cr, 0.9);
          cairo_fill(cr);
        }
      }
    x += bw + rng.Range(-8, 6) * scale;
  }
}

void Lantern(cairo_t* cr, const double x, const double y, const double s) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, s * 6);
  AddStop(glow, 0, {255, 200, 110}, 0.5);
  AddStop(glow, 1, {255, 200, 110}, 0.0);
  cairo_arc(cr, x, y, s * 6, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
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
    cairo_arc(cr, rng.Range(x, x + w), rng.Range(y, y + h), rng.Range(1.5, 3.5) * (w > 200 ? 1.4 : 1.0), 0, 2 * M_PI);
    kPetals[rng.Below(5)].Use(cr, 0.9);
    cairo_fill(cr);
  }
}

void Street(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  const double ground = h * 0.72;
  SkyGradient(cr, spec.time, w, h, ground);
  if (spec.time == TimeOfDay::Night) {
    Stars(cr, rng, w, ground * 0.7);
    Moon(cr, w * rng.Range(0.6, 0.85), h * 0.16, h * 0.06);
  } else {
    Clouds(cr, rng, w, h, {255, 250, 245}, spec.time == TimeOfDay::Day ? 0.7 : 0.35);
  }
  const bool night = spec.time != TimeOfDay::Day;
  const Sky sky = SkyOf(spec.time);
  if (spec.seaView) Sea(cr, spec.time, w, ground - h * 0.3, ground - h * 0.12);
  Skyline(cr, rng, w, ground, sky.top.Mix({20, 20, 30}, 0.5), night, h / 600 * 0.8);
  Skyline(cr, rng, w, ground + h * 0.04, sky.top.Mix({30, 24, 30}, 0.75), night, h / 600 * 1.15);
  // Cobbled street running towards the viewer.
  cairo_rectangle(cr, 0, ground + h * 0.04, w, h);
  shapes::FillVertical(cr, ground, h, {70, 62, 66}, {40, 34, 40});
  cairo_new_path(cr);
  for (double y = ground + h * 0.06; y < h; y += h * 0.035)
    for (double x = std::fmod(y * 1.7, 40.0) - 40; x < w; x += 40 * (1 + (y - ground) / h)) {
      shapes::RoundedRect(cr, x, y, 34 * (1 + (y - ground) / h), h * 0.025, 4);
    }
  Rgb{120, 110, 112}.Use(cr, night ? 0.25 : 0.4);
  cairo_fill(cr);
  if (!night) FlowerDots(cr, rng, 0, ground - h * 0.02, w, h * 0.05, 160);
  Lantern(cr, w * 0.12, ground - h * 0.12, h * 0.02);
  Lantern(cr, w * 0.88, ground - h * 0.1, h * 0.02);
}

void Chandelier(cairo_t* cr, const double x, const double y, const double s) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, s * 5);
  AddStop(glow, 0, {255, 214, 140}, 0.55);
  AddStop(glow, 1, {255, 214, 140}, 0.0);
  cairo_arc(cr, x, y, s * 5, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y);
  palette::kBrassDark.Use(cr);
  cairo_set_line_width(cr, s * 0.06);
  cairo_stroke(cr);
  for (int i = -2; i <= 2; ++i) {
    cairo_arc(cr, x + i * s * 0.5, y + std::abs(i) * s * 0.1, s * 0.12, 0, 2 * M_PI);
    Rgb{255, 236, 180}.Use(cr);
    cairo_fill(cr);
  }
}

void Hall(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  const double floor = h * 0.68;
  cairo_rectangle(cr, 0, 0, w, floor);
  shapes::FillVertical(cr, 0, floor, {90, 30, 44}, {140, 56, 60});
  cairo_new_path(cr);
  // Pilasters and arched windows along the back wall.
  const int bays = 5;
  for (int i = 0; i < bays; ++i) {
    const double bx = w * (i + 0.5) / bays;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - w * 0.05, floor - h * 0.12);
    cairo_line_to(cr, bx - w * 0.05, h * 0.2);
    cairo_arc(cr, bx, h * 0.2, w * 0.05, M_PI, 2 * M_PI);
    cairo_line_to(cr, bx + w * 0.05, floor - h * 0.12);
    cairo_close_path(cr);
    const Sky sky = SkyOf(spec.time);
    shapes::FillVertical(cr, h * 0.15, floor, sky.top, sky.horizon);
    shapes::Stroke(cr, w * 0.006, palette::kBrass);
    cairo_new_path(cr);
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
  for (int i = -8; i < 16; ++i) {
    cairo_move_to(cr, w / 2 + i * w * 0.02, floor);
    cairo_line_to(cr, w / 2 + i * w * 0.14, h);
  }
  Rgb{40, 24, 18}.Use(cr, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Card tables with green baize in the room.
  for (int i = 0; i < 3; ++i) {
    const double tx = w * (0.2 + 0.3 * i + rng.Range(-0.03, 0.03)), ty = floor + h * (0.1 + 0.08 * (i % 2));
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, w * 0.11, h * 0.04);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    palette::kFelt.Lighter(0.1).Use(cr);
    cairo_fill_preserve(cr);
    palette::kBrassDark.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
      cairo_save(cr);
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

void Room(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  shapes::FillVertical(cr, 0, h, {222, 200, 170}, {170, 140, 112});
  cairo_new_path(cr);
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
  cairo_translate(cr, wx, wy);
  SkyGradient(cr, spec.time, ww, wh, wh);
  if (spec.time == TimeOfDay::Night) {
    Stars(cr, rng, ww, wh);
    Moon(cr, ww * 0.7, wh * 0.3, wh * 0.08);
  } else {
    Clouds(cr, rng, ww, wh, {255, 255, 255}, 0.6);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_move_to(cr, wx + ww / 2, wy);
  cairo_line_to(cr, wx + ww / 2, wy + wh);
  cairo_move_to(cr, wx, wy + wh / 2);
  cairo_line_to(cr, wx + ww, wy + wh / 2);
  Rgb{120, 84, 56}.Use(cr);
  cairo_set_line_width(cr, w * 0.008);
  cairo_stroke(cr);
  for (const int side : {-1, 1}) {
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
  cairo_rectangle(cr, w * 0.13, h * 0.61, w * 0.015, h * 0.16);
  cairo_rectangle(cr, w * 0.255, h * 0.61, w * 0.015, h * 0.16);
  Rgb{96, 60, 40}.Use(cr);
  cairo_fill(cr);
  Lantern(cr, w * 0.2, h * 0.5, h * 0.02);
}

void SkyScene(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  SkyGradient(cr, spec.time, w, h, h * 0.85);
  if (spec.time == TimeOfDay::Night) {
    Stars(cr, rng, w, h * 0.8);
    Moon(cr, w * 0.75, h * 0.22, h * 0.08);
  }
  Clouds(cr, rng, w, h, spec.time == TimeOfDay::Night ? Rgb{90, 90, 140} : Rgb{255, 246, 240}, 0.55);
  const Sky sky = SkyOf(spec.time);
  Skyline(cr, rng, w, h, sky.top.Mix({16, 16, 26}, 0.7), spec.time != TimeOfDay::Day, h / 600 * 0.7);
}

void Garden(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  SkyGradient(cr, spec.time, w, h, h * 0.55);
  if (spec.time == TimeOfDay::Night) Stars(cr, rng, w, h * 0.5);
  else Clouds(cr, rng, w, h, {255, 255, 255}, 0.6);
  const Rgb leaf = spec.time == TimeOfDay::Night ? Rgb{28, 60, 50} : Rgb{70, 130, 70};
  cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
  shapes::FillVertical(cr, h * 0.55, h, leaf.Lighter(0.15), leaf.Darker(0.3));
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) {
    const double x = w * i / 13.0, y = h * 0.55;
    cairo_arc(cr, x, y, w * 0.06, M_PI, 2 * M_PI);
    cairo_new_sub_path(cr);
  }
  leaf.Darker(0.15).Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 120; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(h * 0.6, h);
    cairo_arc(cr, x, y, rng.Range(2, 5) * h / 600, 0, 2 * M_PI);
    static const Rgb kPetals[] = {{240, 120, 140}, {250, 220, 120}, {240, 240, 250}, {190, 140, 230}};
    kPetals[rng.Below(4)].Use(cr, spec.time == TimeOfDay::Night ? 0.5 : 0.9);
    cairo_fill(cr);
  }
  // A fountain in the middle distance.
  cairo_save(cr);
  cairo_translate(cr, w * 0.5, h * 0.66);
  cairo_scale(cr, w * 0.14, h * 0.04);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  Rgb{190, 186, 180}.Use(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, w * 0.49, h * 0.5, w * 0.02, h * 0.16);
  Rgb{170, 166, 160}.Use(cr);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.5, h * 0.5, w * 0.05, M_PI, 2 * M_PI);
  Rgb{170, 200, 230}.Use(cr, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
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
    shapes::RoundedRect(cr, -27 * s, -43 * s, 54 * s, 86 * s, 5 * s);
    static const Rgb kKinds[] = {palette::kResource, palette::kVictory, palette::kAction, palette::kObstruction, palette::kNight};
    const Rgb c = kKinds[rng.Below(5)];
    c.Use(cr);
    cairo_fill(cr);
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

void Harbor(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  const double horizon = h * 0.45;
  SkyGradient(cr, spec.time, w, h, horizon);
  if (spec.time == TimeOfDay::Evening) {
    cairo_arc(cr, w * 0.7, horizon, h * 0.09, M_PI, 2 * M_PI);
    Rgb{255, 200, 120}.Use(cr);
    cairo_fill(cr);
  }
  Clouds(cr, rng, w, h * 0.8, spec.time == TimeOfDay::Night ? Rgb{70, 70, 110} : Rgb{255, 226, 210}, 0.45);
  Sea(cr, spec.time, w, horizon, h * 0.78);
  for (int i = 0; i < 4; ++i)
    Boat(cr, w * (0.12 + 0.22 * i), h * (0.62 + 0.03 * (i % 2)), h / 600 * (1.0 + 0.1 * (i % 2)),
         i % 2 ? Rgb{150, 60, 50} : Rgb{60, 90, 140});
  // The pier with an ice-cream stall.
  cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
  shapes::FillVertical(cr, h * 0.78, h, {150, 110, 76}, {96, 66, 44});
  cairo_new_path(cr);
  for (double x = 0; x < w; x += w / 16) {
    cairo_move_to(cr, x, h * 0.78);
    cairo_line_to(cr, x - w * 0.04, h);
  }
  Rgb{70, 46, 30}.Use(cr, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const double sx = w * 0.62, sy = h * 0.6;
  cairo_rectangle(cr, sx, sy + h * 0.08, w * 0.18, h * 0.14);
  Rgb{246, 236, 220}.Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, sx - w * 0.01 + i * w * 0.033, sy);
    cairo_line_to(cr, sx + w * 0.023 + i * w * 0.033, sy);
    cairo_line_to(cr, sx + w * 0.023 + i * w * 0.033, sy + h * 0.07);
    cairo_line_to(cr, sx - w * 0.01 + i * w * 0.033, sy + h * 0.07);
    cairo_close_path(cr);
    (i % 2 ? Rgb{246, 240, 230} : Rgb{230, 110, 140}).Use(cr);
    cairo_fill(cr);
  }
  for (int i = 0; i < 3; ++i) {
    const double cx = sx + w * (0.04 + 0.05 * i), cy = sy + h * 0.1;
    cairo_move_to(cr, cx - w * 0.012, cy);
    cairo_line_to(cr, cx, cy + h * 0.05);
    cairo_line_to(cr, cx + w * 0.012, cy);
    cairo_close_path(cr);
    Rgb{220, 170, 100}.Use(cr);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy - h * 0.005, w * 0.014, 0, 2 * M_PI);
    static const Rgb kScoops[] = {{250, 200, 220}, {250, 246, 220}, {170, 230, 190}};
    kScoops[i].Use(cr);
    cairo_fill(cr);
  }
}

void Market(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  Street(cr, spec, rng, w, h);
  static const Rgb kAwnings[] = {{220, 80, 80}, {70, 140, 200}, {240, 180, 60}, {90, 170, 100}, {200, 110, 190}};
  for (int i = 0; i < 5; ++i) {
    const double x = w * (0.02 + 0.2 * i), y = h * 0.5, sw = w * 0.17;
    cairo_rectangle(cr, x, y + h * 0.08, sw, h * 0.2);
    Rgb{140, 100, 70}.Use(cr);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
      cairo_rectangle(cr, x + k * sw / 6, y, sw / 6, h * 0.08);
      (k % 2 ? Rgb{250, 246, 236} : kAwnings[i]).Use(cr);
      cairo_fill(cr);
    }
    FlowerDots(cr, rng, x + 6, y + h * 0.1, sw - 12, h * 0.06, 40);
  }
}

void TeaRoom(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  Room(cr, spec, rng, w, h);
  // Lace across the window and a round table laid for tea.
  for (int i = 0; i < 14; ++i) {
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
    cairo_arc(cr, cx + w * 0.025, cy - h * 0.02, w * 0.008, -M_PI / 2, M_PI / 2);
    Rgb{200, 180, 200}.Use(cr);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, w * (0.43 + 0.012 * i), h * (0.79 - 0.004 * (i % 2)), w * 0.009, 0, 2 * M_PI);
    Rgb{210, 160, 100}.Use(cr);
    cairo_fill(cr);
  }
}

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
      while (x < w * (sx + 0.22)) {
        const double bw = rng.Range(8, 16) * w / 800, bh = rng.Range(0.09, 0.12) * h;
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

void Festival(cairo_t* cr, const SceneSpec& spec, Rng& rng, const double w, const double h) {
  SceneSpec night = spec;
  night.time = TimeOfDay::Night;
  night.seaView = true;
  Street(cr, night, rng, w, h);
  // Strings of paper lanterns across the street.
  for (int row = 0; row < 2; ++row) {
    const double y0 = h * (0.18 + 0.16 * row);
    cairo_move_to(cr, 0, y0);
    cairo_curve_to(cr, w * 0.3, y0 + h * 0.08, w * 0.7, y0 + h * 0.08, w, y0);
    Rgb{60, 40, 40}.Use(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 1; i < 12; ++i) {
      const double t = i / 12.0;
      const double x = w * t, y = y0 + h * 0.08 * 4 * t * (1 - t) * 0.75 + h * 0.02;
      cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, h * 0.05);
      AddStop(glow, 0, {255, 170, 90}, 0.5);
      AddStop(glow, 1, {255, 170, 90}, 0.0);
      cairo_arc(cr, x, y, h * 0.05, 0, 2 * M_PI);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, h * 0.016, h * 0.022);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      (i % 3 == 0 ? Rgb{255, 230, 160} : Rgb{240, 90, 70}).Use(cr);
      cairo_fill(cr);
    }
  }
}

void Map(cairo_t* cr, Rng& rng, const double w, const double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  shapes::FillVertical(cr, 0, h, {240, 222, 184}, {214, 188, 140});
  cairo_new_path(cr);
  // Sea along the bottom right, hills and the harbour.
  cairo_move_to(cr, w * 0.45, h);
  cairo_curve_to(cr, w * 0.55, h * 0.75, w * 0.8, h * 0.8, w, h * 0.55);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  Rgb{150, 190, 200}.Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.Range(0.05, 0.5) * w, y = rng.Range(0.1, 0.45) * h;
    cairo_move_to(cr, x - w * 0.08, y + h * 0.06);
    cairo_curve_to(cr, x - w * 0.03, y - h * 0.04, x + w * 0.03, y - h * 0.04, x + w * 0.08, y + h * 0.06);
    Rgb{140, 150, 90}.Use(cr);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    FlowerDots(cr, rng, x - w * 0.06, y + h * 0.01, w * 0.12, h * 0.04, 14);
  }
  // Roads in dashes from the card house at the centre.
  const double dash[] = {8, 6};
  cairo_set_dash(cr, dash, 2, 0);
  for (const double a : {0.3, 1.4, 2.6, 3.6, 5.0}) {
    cairo_move_to(cr, w * 0.5, h * 0.5);
    cairo_curve_to(cr, w * 0.5 + std::cos(a) * w * 0.15, h * 0.5 + std::sin(a) * h * 0.1,
                   w * 0.5 + std::cos(a + 0.4) * w * 0.3, h * 0.5 + std::sin(a + 0.4) * h * 0.35,
                   w * 0.5 + std::cos(a) * w * 0.45, h * 0.5 + std::sin(a) * h * 0.45);
  }
  Rgb{140, 100, 60}.Use(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  emblems::DrawEmblem(cr, "star", w * 0.5, h * 0.5, h * 0.06, palette::kWine, {90, 50, 30});
  for (int i = 0; i < 3; ++i) Boat(cr, w * (0.7 + 0.09 * i), h * (0.8 + 0.04 * (i % 2)), h / 900, {120, 80, 60});
  // A compass rose and a frame, as an old storybook map has.
  emblems::DrawEmblem(cr, "star", w * 0.88, h * 0.16, h * 0.07, {200, 160, 90}, {90, 60, 30});
  cairo_rectangle(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96);
  Rgb{120, 80, 40}.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace

SceneSpec SceneFromText(const std::string& text, const std::string& seed) {
  SceneSpec spec;
  spec.seed = seed;
  struct PlaceWord { const char* word; Place place; };
  // Order matters: "teahouse" must be a tea room before "house" makes it a hall, and a
  // card house's garden a garden.
  static const PlaceWord kPlaces[] = {
      {"map", Place::Map}, {"地図", Place::Map},
      {"harbo", Place::Harbor}, {"港", Place::Harbor}, {"pier", Place::Harbor},
      {"market", Place::Market}, {"市場", Place::Market}, {"stall", Place::Market},
      {"tea", Place::TeaRoom}, {"茶", Place::TeaRoom},
      {"library", Place::Library}, {"書庫", Place::Library}, {"図書", Place::Library},
      {"festival", Place::Festival}, {"lantern", Place::Festival}, {"祭", Place::Festival},
      {"garden", Place::Garden}, {"庭", Place::Garden}, {"park", Place::Garden}, {"公園", Place::Garden},
      {"cardhouse", Place::Hall}, {"card house", Place::Hall}, {"hall", Place::Hall}, {"house", Place::Hall},
      {"casino", Place::Hall}, {"館", Place::Hall}, {"酒場", Place::Hall}, {"tavern", Place::Hall},
      {"street", Place::Street}, {"town", Place::Street}, {"city", Place::Street}, {"街", Place::Street},
      {"町", Place::Street}, {"路地", Place::Street}, {"広場", Place::Street}, {"square", Place::Street},
      {"room", Place::Room}, {"部屋", Place::Room}, {"宿", Place::Room}, {"inn", Place::Room},
      {"sky", Place::Sky}, {"空", Place::Sky}, {"roof", Place::Sky}, {"屋上", Place::Sky}, {"丘", Place::Sky},
      {"table", Place::Table}, {"卓", Place::Table}, {"テーブル", Place::Table}, {"card", Place::Table},
      {"black", Place::Plain}, {"暗転", Place::Plain},
  };
  // The file's own name is the surest word; the description comes after it.
  const std::string stem = seed.substr(seed.find_last_of('/') == std::string::npos ? 0 : seed.find_last_of('/') + 1);
  bool found = false;
  for (const std::string* source : {&stem, &text}) {
    for (const PlaceWord& p : kPlaces)
      if (source->find(p.word) != std::string::npos) {
        spec.place = p.place;
        found = true;
        break;
      }
    if (found) break;
  }
  spec.seaView = text.find("sea") != std::string::npos || text.find("海") != std::string::npos;
  if (!found) {
    static const Place kAny[] = {Place::Hall, Place::Street, Place::Room, Place::Garden};
    spec.place = kAny[Rng::FromName(seed).Below(4)];
  }
  spec.time = spec.place == Place::Hall || spec.place == Place::Festival ? TimeOfDay::Night : TimeOfDay::Day;
  for (const char* w : {"night", "夜"})
    if (text.find(w) != std::string::npos) spec.time = TimeOfDay::Night;
  for (const char* w : {"day", "sunny", "morning", "noon", "spring", "afternoon", "昼", "朝", "日中"})
    if (text.find(w) != std::string::npos) spec.time = TimeOfDay::Day;
  for (const char* w : {"evening", "dusk", "sunset", "夕", "黄昏"})
    if (text.find(w) != std::string::npos) spec.time = TimeOfDay::Evening;
  return spec;
}

void DrawScene(cairo_t* cr, const SceneSpec& spec, const double w, const double h) {
  Rng rng = Rng::FromName(spec.seed);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  switch (spec.place) {
    case Place::Hall: Hall(cr, spec, rng, w, h); break;
    case Place::Street: Street(cr, spec, rng, w, h); break;
    case Place::Room: Room(cr, spec, rng, w, h); break;
    case Place::Sky: SkyScene(cr, spec, rng, w, h); break;
    case Place::Garden: Garden(cr, spec, rng, w, h); break;
    case Place::Table: Table(cr, rng, w, h); break;
    case Place::Map: Map(cr, rng, w, h); break;
    case Place::Harbor: Harbor(cr, spec, rng, w, h); break;
    case Place::Market: Market(cr, spec, rng, w, h); break;
    case Place::TeaRoom: TeaRoom(cr, spec, rng, w, h); break;
    case Place::Library: Library(cr, rng, w, h); break;
    case Place::Festival: Festival(cr, spec, rng, w, h); break;
    case Place::Plain:
      cairo_rectangle(cr, 0, 0, w, h);
      palette::kShadow.Use(cr);
      cairo_fill(cr);
      break;
  }
  cairo_restore(cr);
}
