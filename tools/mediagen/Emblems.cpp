#include "Emblems.h"

#include "Shapes.h"

#include <cmath>
#include <string>

namespace emblems {
namespace {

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
  FillAndOutline(cr, fill, outline, std::fmax(1, r * 0.09));
  cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
  outline.Use(cr, 0.7);
  cairo_set_line_width(cr, std::fmax(0.8, r * 0.06));
  cairo_stroke(cr);
  // The square hole of the old trade coins of Velmora.
  cairo_rectangle(cr, cx - r * 0.18, cy - r * 0.18, r * 0.36, r * 0.36);
  FillAndOutline(cr, outline.Mix(fill, 0.35), outline, std::fmax(0.8, r * 0.05));
}

void Thorn(cairo_t* cr, const double cx, const double cy, const double r) {
  // A vine bent into an S with four hooked spikes.
  cairo_move_to(cr, cx - r * 0.15, cy + r * 0.95);
  cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.3, cx + r * 0.6, cy - r * 0.1, cx + r * 0.05, cy - r * 0.95);
  cairo_curve_to(cr, cx + r * 0.8, cy - r * 0.1, cx - r * 0.35, cy + r * 0.3, cx + r * 0.15, cy + r * 0.95);
  cairo_close_path(cr);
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
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx + r * 0.38, cy - r * 0.18, r * 0.7, 0, -2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void Leaf(cairo_t* cr, const double cx, const double cy, const double r) {
  cairo_move_to(cr, cx - r * 0.75, cy + r * 0.75);
  cairo_curve_to(cr, cx - r * 0.9, cy - r * 0.3, cx - r * 0.1, cy - r * 0.9, cx + r * 0.85, cy - r * 0.85);
  cairo_curve_to(cr, cx + r * 0.9, cy + r * 0.1, cx + r * 0.3, cy + r * 0.9, cx - r * 0.75, cy + r * 0.75);
  cairo_close_path(cr);
}

void LeafVeins(cairo_t* cr, const double cx, const double cy, const double r, const Rgb outline) {
  cairo_move_to(cr, cx - r * 0.75, cy + r * 0.75);
  cairo_curve_to(cr, cx - r * 0.2, cy + r * 0.1, cx + r * 0.3, cy - r * 0.4, cx + r * 0.8, cy - r * 0.8);
  for (int i = 0; i < 3; ++i) {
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

void Building(cairo_t* cr, const double cx, const double cy, const double r, const int towers) {
  const double base = cy + r * 0.8;
  const double w = r * (0.35 + 0.2 * towers);
  cairo_rectangle(cr, cx - w, cy - r * 0.1, 2 * w, base - (cy - r * 0.1));
  for (int i = 0; i < towers; ++i) {
    const double tx = towers == 1 ? cx : cx - w + 2 * w * i / (towers - 1);
    const double tw = r * 0.28;
    const double top = cy - r * (0.35 + 0.25 * (i % 2 == 0 ? 1 : 0) + (towers == 1 ? 0.2 : 0));
    cairo_move_to(cr, tx - tw, base);
    cairo_line_to(cr, tx - tw, top);
    cairo_line_to(cr, tx, top - r * 0.45);
    cairo_line_to(cr, tx + tw, top);
    cairo_line_to(cr, tx + tw, base);
    cairo_close_path(cr);
  }
}

}  // namespace

void DrawEmblem(cairo_t* cr, const std::string_view name, const double cx, const double cy,
                const double r, const Rgb fill, const Rgb outline) {
  cairo_save(cr);
  cairo_new_path(cr);
  const double pen = std::fmax(1, r * 0.1);
  if (name == "crown") {
    Crown(cr, cx, cy, r);
    FillAndOutline(cr, fill, outline, pen);
    for (const double dx : {-0.95, 0.0, 0.95}) {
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
    shapes::Star(cr, cx, cy, r * 0.95, r * 0.42, 5);
    FillAndOutline(cr, fill, outline, pen);
  }
  cairo_restore(cr);
}

void DrawPictogram(cairo_t* cr, const Pictogram what, const double cx, const double cy,
                   const double r, const Rgb fill, const Rgb outline, const int count) {
  cairo_save(cr);
  cairo_new_path(cr);
  const double pen = std::fmax(1, r * 0.08);
  switch (what) {
    case Pictogram::Coins: {
      const int n = std::max(1, std::min(count, 3));
      for (int i = 0; i < n; ++i) {
        const double ox = (i - (n - 1) / 2.0) * r * 0.55;
        const double oy = (i % 2 == 0 ? 0.12 : -0.12) * r;
        Coin(cr, cx + ox, cy + oy, r * (n == 1 ? 0.95 : 0.66), fill, outline);
      }
      break;
    }
    case Pictogram::House:
    case Pictogram::Manor:
    case Pictogram::Castle: {
      const int towers = what == Pictogram::House ? 1 : what == Pictogram::Manor ? 2 : 3;
      Building(cr, cx, cy, r, towers);
      FillAndOutline(cr, fill, outline, pen);
      outline.Use(cr);
      cairo_rectangle(cr, cx - r * 0.16, cy + r * 0.35, r * 0.32, r * 0.45);
      cairo_fill(cr);
      break;
    }
    case Pictogram::Cards: {
      const int n = std::max(1, std::min(count, 4));
      for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy + r * 0.3);
        cairo_rotate(cr, (i - (n - 1) / 2.0) * 0.32);
        shapes::RoundedRect(cr, -r * 0.32, -r * 0.95, r * 0.64, r * 1.0, r * 0.1);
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
      cairo_move_to(cr, cx - r * 0.35, cy - r * 0.5);
      cairo_line_to(cr, cx + r * 0.35, cy - r * 0.5);
      outline.Use(cr);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
      break;
    case Pictogram::Podium: {
      const double w = r * 0.55;
      const double heights[3] = {0.9, 1.5, 0.6};
      const double xs[3] = {-1, 0, 1};
      for (int i = 0; i < 3; ++i) {
        const double h = r * heights[i];
        cairo_rectangle(cr, cx + xs[i] * w - w / 2, cy + r * 0.85 - h, w, h);
        FillAndOutline(cr, i == 1 ? fill.Lighter(0.3) : fill, outline, pen);
      }
      shapes::Star(cr, cx, cy - r * 0.85, r * 0.28, r * 0.12, 5);
      FillAndOutline(cr, fill.Lighter(0.5), outline, pen * 0.7);
      break;
    }
    case Pictogram::Recycle:
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r * 0.7, M_PI * 0.15, M_PI * 0.85);
        cairo_arc_negative(cr, 0, 0, r * 0.42, M_PI * 0.85, M_PI * 0.15);
        cairo_close_path(cr);
        FillAndOutline(cr, fill, outline, pen);
        const double ax = r * 0.56 * std::cos(M_PI * 0.15), ay = r * 0.56 * std::sin(M_PI * 0.15);
        cairo_move_to(cr, ax - r * 0.32, ay);
        cairo_line_to(cr, ax + r * 0.32, ay);
        cairo_line_to(cr, ax + r * 0.05, ay - r * 0.42);
        cairo_close_path(cr);
        FillAndOutline(cr, fill, outline, pen);
        cairo_restore(cr);
      }
      break;
    case Pictogram::Upgrade:
      Coin(cr, cx - r * 0.35, cy + r * 0.35, r * 0.6, fill.Darker(0.2), outline);
      cairo_move_to(cr, cx + r * 0.3, cy + r * 0.9);
      cairo_line_to(cr, cx + r * 0.3, cy - r * 0.2);
      cairo_line_to(cr, cx + r * 0.05, cy - r * 0.2);
      cairo_line_to(cr, cx + r * 0.55, cy - r * 0.95);
      cairo_line_to(cr, cx + r * 1.0, cy - r * 0.2);
      cairo_line_to(cr, cx + r * 0.75, cy - r * 0.2);
      cairo_line_to(cr, cx + r * 0.75, cy + r * 0.9);
      cairo_close_path(cr);
      FillAndOutline(cr, fill.Lighter(0.3), outline, pen);
      break;
    case Pictogram::Thorns:
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + (i - 1) * r * 0.5, cy + (i == 1 ? -0.1 : 0.15) * r);
        Thorn(cr, 0, 0, r * 0.62);
        FillAndOutline(cr, fill, outline, pen * 0.8);
        cairo_restore(cr);
      }
      break;
    case Pictogram::Dagger:
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, M_PI / 4);
      cairo_move_to(cr, 0, -r * 1.05);
      cairo_line_to(cr, r * 0.2, -r * 0.7);
      cairo_line_to(cr, r * 0.16, r * 0.25);
      cairo_line_to(cr, -r * 0.16, r * 0.25);
      cairo_line_to(cr, -r * 0.2, -r * 0.7);
      cairo_close_path(cr);
      FillAndOutline(cr, {226, 230, 236}, outline, pen);
      cairo_rectangle(cr, -r * 0.48, r * 0.25, r * 0.96, r * 0.16);
      FillAndOutline(cr, fill, outline, pen);
      cairo_rectangle(cr, -r * 0.11, r * 0.41, r * 0.22, r * 0.5);
      FillAndOutline(cr, fill.Darker(0.3), outline, pen);
      cairo_restore(cr);
      break;
    case Pictogram::Grab:
      Coin(cr, cx + r * 0.3, cy - r * 0.35, r * 0.55, {214, 160, 40}, outline);
      // An open hand reaching in from below left.
      cairo_move_to(cr, cx - r * 0.95, cy + r * 0.95);
      cairo_line_to(cr, cx - r * 0.55, cy + r * 0.2);
      for (int i = 0; i < 4; ++i) {
        const double a = -2.2 + i * 0.38;
        const double bx = cx - r * 0.4 + i * r * 0.12, by = cy + r * 0.2;
        cairo_line_to(cr, bx + r * 0.75 * std::cos(a + 0.9), by + r * 0.75 * std::sin(a + 0.9) - r * 0.2);
        cairo_line_to(cr, bx + r * 0.12, by);
      }
      cairo_line_to(cr, cx + r * 0.2, cy + r * 0.55);
      cairo_line_to(cr, cx - r * 0.2, cy + r * 0.95);
      cairo_close_path(cr);
      FillAndOutline(cr, fill, outline, pen);
      break;
  }
  cairo_restore(cr);
}

}  // namespace emblems
