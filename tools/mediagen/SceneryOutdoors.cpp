// Painters of the outdoor places: streets, market, festival, fireworks, harbour, sky, garden, map.
#include "SceneryParts.h"

#include "Emblems.h"
#include "Palette.h"
#include "Rng.h"
#include "Shapes.h"

#include <cmath>

namespace scenery {

// Market and Festival paint on top of this scene, so a change to the ground line or the number of
// random draws here shows in them too.
void Street(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  const double ground = h * 0.72;
  SkyGradient(cr, plan.time, w, h, ground);
  if (plan.time == TimeOfDay::Night) {
    // Stars and the moon take 361 random values, the clouds only 21. Everything drawn later from
    // the same generator therefore differs between night and the other times, even with an equal
    // start.
    Stars(cr, rng, w, ground * 0.7);
    Moon(cr, w * rng.Range(0.6, 0.85), h * 0.16, h * 0.06);
  } else {
    Clouds(cr, rng, w, h, {255, 250, 245}, plan.time == TimeOfDay::Day ? 0.7 : 0.35);
  }
  // Evening counts as night here: windows are lit, the cobbles are fainter and the flowers are
  // left out.
  const bool night = plan.time != TimeOfDay::Day;
  const Sky sky = SkyOf(plan.time);
  // The sea has to come before the houses, so that it shows only above and between their roofs.
  if (plan.seaView) Sea(cr, plan.time, w, ground - h * 0.3, ground - h * 0.12);
  // The far row is smaller and stands higher. The near row is drawn over it, 0.04 h lower and 1.15
  // / 0.8 times as large, with a darker shade.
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
  // A lantern's post is nine times its size, here 0.18 h, so the foot lands 0.06 h below the
  // ground line, on the cobbles. The right one reaches 0.08 h below it.
  Lantern(cr, w * 0.12, ground - h * 0.12, h * 0.02);
  Lantern(cr, w * 0.88, ground - h * 0.1, h * 0.02);
}

// Only the clouds use rng, so boats, pier and stall stay in the same places whatever the seed.
void Harbor(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  const double horizon = h * 0.45;
  SkyGradient(cr, plan.time, w, h, horizon);
  if (plan.time == TimeOfDay::Evening) {
    // Only the upper half of the sun is drawn, with its flat side on the horizon where the sea
    // begins.
    cairo_arc(cr, w * 0.7, horizon, h * 0.09, M_PI, 2 * M_PI);
    Rgb{255, 200, 120}.Use(cr);
    cairo_fill(cr);
  }
  Clouds(cr, rng, w, h * 0.8, plan.time == TimeOfDay::Night ? Rgb{70, 70, 110} : Rgb{255, 226, 210}, 0.45);
  Sea(cr, plan.time, w, horizon, h * 0.78);
  // Every second boat sits 0.03 h lower and is a tenth larger, so it seems nearer.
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
  // The corner of the awning is the anchor of the stall. The counter starts 0.08 h below it and
  // ends at 0.82 h, a little below the pier's far edge at 0.78 h, so the stall stands on the
  // planks.
  const double sx = w * 0.62, sy = h * 0.6;
  cairo_rectangle(cr, sx, sy + h * 0.08, w * 0.18, h * 0.14);
  Rgb{246, 236, 220}.Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // Six stripes of 0.033 w make 0.198 w. Starting 0.01 w to the left lets the awning overhang
    // the 0.18 w counter on both sides.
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
    // The cone has been filled by now, which empties the path, so no line runs from its tip to the
    // scoop. The scoop is slightly wider than the cone and hides its flat rim.
    cairo_arc(cr, cx, cy - h * 0.005, w * 0.014, 0, 2 * M_PI);
    static const Rgb kScoops[] = {{250, 200, 220}, {250, 246, 220}, {170, 230, 190}};
    // The scoop colours are indexed by the loop counter, so adding a cone needs another colour.
    kScoops[i].Use(cr);
    cairo_fill(cr);
  }
}

void Market(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  Street(cr, plan, rng, w, h);
  static const Rgb kAwnings[] = {{220, 80, 80}, {70, 140, 200}, {240, 180, 60}, {90, 170, 100}, {200, 110, 190}};
  for (int i = 0; i < 5; ++i) {
    // Stalls are 0.17 w wide at steps of 0.2 w, which leaves gaps of 0.03 w through which the
    // street shows.
    const double x = w * (0.02 + 0.2 * i), y = h * 0.5, sw = w * 0.17;
    cairo_rectangle(cr, x, y + h * 0.08, sw, h * 0.2);
    Rgb{140, 100, 70}.Use(cr);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) {
      cairo_rectangle(cr, x + k * sw / 6, y, sw / 6, h * 0.08);
      (k % 2 ? Rgb{250, 246, 236} : kAwnings[i]).Use(cr);
      cairo_fill(cr);
    }
    // The dots serve as goods on the stall. They reach at most 4.9 pixels from their centres, so
    // the inset of 6 keeps them within its sides.
    FlowerDots(cr, rng, x + 6, y + h * 0.1, sw - 12, h * 0.06, 40);
  }
}

void SkyScene(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  SkyGradient(cr, plan.time, w, h, h * 0.85);
  if (plan.time == TimeOfDay::Night) {
    Stars(cr, rng, w, h * 0.8);
    Moon(cr, w * 0.75, h * 0.22, h * 0.08);
  }
  Clouds(cr, rng, w, h, plan.time == TimeOfDay::Night ? Rgb{90, 90, 140} : Rgb{255, 246, 240}, 0.55);
  const Sky sky = SkyOf(plan.time);
  // The houses stand on the bottom edge. At this scale the tallest, roof included, is (260 + 70) *
  // 0.7 = 231 pixels of 600, so more than half of the picture stays open sky.
  Skyline(cr, rng, w, h, sky.top.Mix({16, 16, 26}, 0.7), plan.time != TimeOfDay::Day, h / 600 * 0.7);
}

void Garden(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  SkyGradient(cr, plan.time, w, h, h * 0.55);
  if (plan.time == TimeOfDay::Night) Stars(cr, rng, w, h * 0.5);
  else Clouds(cr, rng, w, h, {255, 255, 255}, 0.6);
  const Rgb leaf = plan.time == TimeOfDay::Night ? Rgb{28, 60, 50} : Rgb{70, 130, 70};
  cairo_rectangle(cr, 0, h * 0.55, w, h * 0.45);
  shapes::FillVertical(cr, h * 0.55, h, leaf.Lighter(0.15), leaf.Darker(0.3));
  cairo_new_path(cr);
  for (int i = 0; i < 14; ++i) {
    const double x = w * i / 13.0, y = h * 0.55;
    // The hedge bumps are w / 13 apart, about 0.077 w, with a radius of 0.06 w, so they overlap
    // into an unbroken edge.
    cairo_arc(cr, x, y, w * 0.06, M_PI, 2 * M_PI);
    // Without a new sub-path cairo would draw a line from the end of one bump to the start of the
    // next.
    cairo_new_sub_path(cr);
  }
  leaf.Darker(0.15).Use(cr);
  cairo_fill(cr);
  for (int i = 0; i < 120; ++i) {
    const double x = rng.Range(0, w), y = rng.Range(h * 0.6, h);
    cairo_arc(cr, x, y, rng.Range(2, 5) * h / 600, 0, 2 * M_PI);
    static const Rgb kPetals[] = {{240, 120, 140}, {250, 220, 120}, {240, 240, 250}, {190, 140, 230}};
    kPetals[rng.Below(4)].Use(cr, plan.time == TimeOfDay::Night ? 0.5 : 0.9);
    cairo_fill(cr);
  }
  // A fountain in the middle distance.
  cairo_save(cr);
  cairo_translate(cr, w * 0.5, h * 0.66);
  cairo_scale(cr, w * 0.14, h * 0.04);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore, so the flattened circle is filled as the basin.
  cairo_restore(cr);
  Rgb{190, 186, 180}.Use(cr);
  cairo_fill(cr);
  // The column ends at the basin's centre, 0.66 h, and its top at 0.5 h is the centre of the water
  // arc drawn next.
  cairo_rectangle(cr, w * 0.49, h * 0.5, w * 0.02, h * 0.16);
  Rgb{170, 166, 160}.Use(cr);
  cairo_fill(cr);
  cairo_arc(cr, w * 0.5, h * 0.5, w * 0.05, M_PI, 2 * M_PI);
  Rgb{170, 200, 230}.Use(cr, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Festival(cairo_t* cr, const ScenePlan& plan, Rng& rng, const double w, const double h) {
  // Works on a copy because the plan is const. Night and the sea view are forced, whatever the
  // caller asked for, and the other fields are kept.
  ScenePlan night = plan;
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
      // Follows the string without asking cairo for points. A curve whose two middle points hang
      // 0.08 h lower sags by 3 t (1 - t) of that, which is the 4 * 0.75 here: 0.06 h at the
      // middle. The extra 0.02 h hangs the lantern just under the string.
      const double x = w * t, y = y0 + h * 0.08 * 4 * t * (1 - t) * 0.75 + h * 0.02;
      Glow(cr, x, y, h * 0.05, {255, 170, 90}, 0.5);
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

namespace {

// One firework at its fullest: the sky lit around it, rays of sparks that droop as they fall,
// each ending in a bright head, and a few embers drifting below.
void Burst(cairo_t* cr, Rng& rng, const double x, const double y, const double r, const Rgb colour,
           const double scale) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r * 1.7);
  AddStop(glow, 0, colour, 0.3);
  AddStop(glow, 1, colour, 0.0);
  cairo_arc(cr, x, y, r * 1.7, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // Each ray is stroked in short pieces, and round caps hide the joints. The setting stays on the
  // context, so the end of the function puts the square-cut cap back.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const int rays = 30 + rng.Below(8);
  const double droop = r * 0.22;
  for (int i = 0; i < rays; ++i) {
    // Rays are at least 0.17 radians apart and each is moved by at most 0.06, so neighbours never
    // swap places.
    const double a = 2 * M_PI * i / rays + rng.Range(-0.06, 0.06);
    const double reach = r * rng.Range(0.82, 1.05);
    // Gives the point at share t of a ray, 0 at the heart and 1 at the head. The fall grows with
    // the square of t: with r = 100 it is 5.5 halfway and 22 at the head.
    auto at = [&](const double t, double& px, double& py) {
      px = x + std::cos(a) * reach * t;
      py = y + std::sin(a) * reach * t + droop * t * t;
    };
    // Faint near the heart, brightest towards the head, as a trail of sparks looks.
    constexpr int kSteps = 6;
    for (int k = 0; k < kSteps; ++k) {
      const double t0 = 0.22 + 0.78 * k / kSteps, t1 = 0.22 + 0.78 * (k + 1) / kSteps;
      double x0, y0, x1, y1;
      at(t0, x0, y0);
      at(t1, x1, y1);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      // Opacity and width rise with t1, from 0.445 and 1.46 on the first piece to 0.9 and 2.5 on
      // the last. cairo uses one colour and width per stroke, so each piece needs its own.
      colour.Lighter(0.15 * k / kSteps).Use(cr, 0.2 + 0.7 * t1);
      cairo_set_line_width(cr, (0.9 + 1.6 * t1) * scale);
      cairo_stroke(cr);
    }
    double hx, hy;
    at(1.0, hx, hy);
    cairo_arc(cr, hx, hy, (1.6 + rng.Range(0, 1.0)) * scale, 0, 2 * M_PI);
    colour.Lighter(0.65).Use(cr, 0.95);
    cairo_fill(cr);
  }
  // A second ring of sparkles halfway out, paler, as a peony shell opens in two layers.
  for (int i = 0; i < rays / 2; ++i) {
    const double a = 2 * M_PI * (i + 0.5) / (rays / 2);
    // A quarter of the droop is what the rays have fallen at half their length, so this ring sags
    // along with them.
    cairo_arc(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5 + droop * 0.25, 1.4 * scale, 0, 2 * M_PI);
    colour.Lighter(0.5).Use(cr, 0.8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    cairo_arc(cr, x + rng.Range(-r, r), y + rng.Range(r * 0.4, r * 1.4), rng.Range(0.6, 1.3) * scale, 0, 2 * M_PI);
    colour.Lighter(0.4).Use(cr, rng.Range(0.25, 0.6));
    cairo_fill(cr);
  }
  // The rays start no nearer than 0.22 * 0.82 = 0.18 r from the centre, so this spot of 0.16 r
  // fills the gap they leave.
  cairo_pattern_t* heart = cairo_pattern_create_radial(x, y, 0, x, y, r * 0.16);
  AddStop(heart, 0, {255, 250, 230}, 0.8);
  AddStop(heart, 1, colour.Lighter(0.3), 0.0);
  cairo_arc(cr, x, y, r * 0.16, 0, 2 * M_PI);
  cairo_set_source(cr, heart);
  cairo_fill(cr);
  cairo_pattern_destroy(heart);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace

// The festival night from the hill above the town: fireworks over the sea, their colours on
// the water, the lantern-lit roofs below and the dark grass where the two sit. The bursts keep
// to the upper two thirds, above the message window.
void Fireworks(cairo_t* cr, const ScenePlan&, Rng& rng, const double w, const double h) {
  // The plan has no name in the signature because nothing of it is used: this scene is always at
  // night.
  const double horizon = h * 0.56, scale = h / 600;
  SkyGradient(cr, TimeOfDay::Night, w, h, horizon);
  Stars(cr, rng, w, horizon * 0.9);
  struct Shell {
    // x is a share of the width, but y and r are both shares of the height, so a shell's size does
    // not depend on how wide the picture is.
    double x, y, r;
    Rgb colour;
  };
  // Gold, rose, sky blue, leaf green, ivory and a plum one for the fairy who set them off.
  const Shell shells[] = {
      {0.2, 0.24, 0.17, {255, 200, 100}}, {0.8, 0.19, 0.15, {240, 110, 140}}, {0.5, 0.1, 0.09, {120, 180, 240}},
      {0.35, 0.44, 0.08, {110, 210, 140}}, {0.65, 0.4, 0.1, {250, 238, 200}}, {0.93, 0.45, 0.06, {190, 140, 230}},
      {0.05, 0.5, 0.05, {240, 150, 80}},
  };
  for (const Shell& s : shells) Burst(cr, rng, w * s.x, h * s.y, h * s.r, s.colour, scale);
  // One more on its way up: a wavering trail with a spark at its head.
  cairo_move_to(cr, w * 0.57, horizon);
  cairo_curve_to(cr, w * 0.565, h * 0.45, w * 0.575, h * 0.35, w * 0.568, h * 0.27);
  Rgb{255, 220, 160}.Use(cr, 0.45);
  cairo_set_line_width(cr, 1.5 * scale);
  cairo_stroke(cr);
  cairo_arc(cr, w * 0.568, h * 0.27, 2.2 * scale, 0, 2 * M_PI);
  Rgb{255, 246, 220}.Use(cr);
  cairo_fill(cr);

  // The sea catches each burst as a column of broken glints under it.
  Sea(cr, TimeOfDay::Night, w, horizon, h * 0.8);
  for (const Shell& s : shells) {
    for (double y = horizon + 4 * scale; y < h * 0.8; y += 7 * scale) {
      // The column widens from a quarter of the burst's radius at the horizon to three quarters at
      // the near shore, while the opacity below falls from 0.6 to 0.05.
      const double spread = h * s.r * (0.25 + 0.5 * (y - horizon) / (h * 0.8 - horizon));
      const double x = w * s.x + rng.Range(-spread, spread) * 0.6;
      cairo_move_to(cr, x - spread * rng.Range(0.2, 0.5), y);
      cairo_line_to(cr, x + spread * rng.Range(0.2, 0.5), y);
      s.colour.Lighter(0.2).Use(cr, 0.55 * (1 - (y - horizon) / (h * 0.8 - horizon)) + 0.05);
      cairo_set_line_width(cr, 2.5 * scale);
      cairo_stroke(cr);
    }
  }

  // The town below, its windows lit, and the festival's lantern strings over the roofs.
  const Sky sky = SkyOf(TimeOfDay::Night);
  const Rgb roofs = sky.top.Mix({20, 20, 30}, 0.5);
  // With lit windows Skyline paints the walls in the plain shade it is given, so houses and the
  // block below them merge into one dark mass.
  Skyline(cr, rng, w, h * 0.87, roofs, true, scale * 0.42);
  cairo_rectangle(cr, 0, h * 0.87, w, h * 0.13);  // the streets below the roofs, down to the hill
  roofs.Use(cr);
  cairo_fill(cr);
  for (int row = 0; row < 2; ++row) {
    const double y0 = h * (0.77 + 0.04 * row);
    for (int i = 0; i < 24; ++i) {
      // The second string is shifted by half a step and its wave starts elsewhere, so the lanterns
      // do not stand in columns.
      const double t = (i + 0.5 * row + 0.25) / 24.0;
      const double x = w * t, y = y0 + h * 0.02 * std::sin(t * 3 * M_PI + row);
      Glow(cr, x, y, h * 0.02, {255, 170, 90}, 0.55);
      cairo_arc(cr, x, y, h * 0.005, 0, 2 * M_PI);
      (i % 3 == 0 ? Rgb{255, 230, 160} : Rgb{240, 90, 70}).Use(cr);
      cairo_fill(cr);
    }
  }

  // The hilltop in the foreground, grass against the glow.
  const Rgb hill{22, 34, 44};
  cairo_move_to(cr, 0, h * 0.86);
  cairo_curve_to(cr, w * 0.3, h * 0.8, w * 0.7, h * 0.82, w, h * 0.9);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  shapes::FillVertical(cr, h * 0.8, h, hill.Lighter(0.06), palette::kShadow);
  cairo_new_path(cr);
  for (int i = 0; i < 90; ++i) {
    const double x = rng.Range(0, w);
    // The edge's curve taken at x's share of the width (its x runs nearly even), a little below it.
    const double t = x / w, u = 1 - t;
    // Repeats the heights of the hill's curve, 0.86, 0.8, 0.82 and 0.9, so both places must change
    // together. Halfway across this gives (0.86 + 2.4 + 2.46 + 0.9) / 8 = 0.8275 of the height.
    const double edge = h * (0.86 * u * u * u + 3 * 0.8 * u * u * t + 3 * 0.82 * u * t * t + 0.9 * t * t * t) +
                        rng.Range(2, 14) * scale;
    cairo_move_to(cr, x, edge + 6 * scale);
    cairo_line_to(cr, x + rng.Range(-3, 3) * scale, edge - rng.Range(4, 10) * scale);
  }
  // All blades are stroked as one path, so crossing blades do not add up to darker spots.
  hill.Lighter(0.12).Use(cr, 0.8);
  cairo_set_line_width(cr, 1.5 * scale);
  cairo_stroke(cr);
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
  // Hills keep to the upper left, away from the sea, and each carries its own sprinkle of dots.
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
    // The middle points turn by up to 0.4 radians from the road's direction, which bends it. The
    // ends lie 0.45 of the width or height from the centre, so between 0.05 and 0.95, inside the
    // frame.
    cairo_curve_to(cr, w * 0.5 + std::cos(a) * w * 0.15, h * 0.5 + std::sin(a) * h * 0.1,
                   w * 0.5 + std::cos(a + 0.4) * w * 0.3, h * 0.5 + std::sin(a + 0.4) * h * 0.35,
                   w * 0.5 + std::cos(a) * w * 0.45, h * 0.5 + std::sin(a) * h * 0.45);
  }
  Rgb{140, 100, 60}.Use(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Dashes stay set on the context until they are cleared. Without this the frame stroked at the
  // end would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Drawn after the roads so that it covers the point where they all meet.
  emblems::DrawEmblem(cr, "star", w * 0.5, h * 0.5, h * 0.06, palette::kWine, {90, 50, 30});
  // The boats float just off the shore: halfway along, the coast is near 0.69 w and 0.775 h, and
  // the first boat's deck is at 0.7 w and 0.8 h.
  for (int i = 0; i < 3; ++i) Boat(cr, w * (0.7 + 0.09 * i), h * (0.8 + 0.04 * (i % 2)), h / 900, {120, 80, 60});
  // A compass rose and a frame, as an old storybook map has.
  emblems::DrawEmblem(cr, "star", w * 0.88, h * 0.16, h * 0.07, {200, 160, 90}, {90, 60, 30});
  cairo_rectangle(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96);
  Rgb{120, 80, 40}.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

}  // namespace scenery
