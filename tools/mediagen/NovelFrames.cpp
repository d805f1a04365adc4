// Message-window pictures: for each window style a frame (green where the panel shows
// through) and its back panel, which the game blends in at alpha 153.
#include "Jobs.h"
#include "Shapes.h"

#include <cstdio>

namespace {

// The index goes only into the file name, while width and height size both the frame and its
// panel, so the two pictures of a style overlay pixel for pixel.
struct FrameStyle {
  int index, width, height;
};
constexpr FrameStyle kStyles[] = {{0, 780, 193}, {1, 510, 290}, {2, 350, 155}};
constexpr double kRadius = 14;

// The index is padded to three digits, so style 1 gives graphic/NOVEL/frame001; callers add the
// "b" of the panel and the extension.
std::string Base(const FrameStyle& s) {
  char name[40];
  std::snprintf(name, sizeof name, "graphic/NOVEL/frame%03d", s.index);
  return name;
}

// Drawn as a top-left corner with its origin at (x, y). Passing -1 for sx or sy mirrors it inwards
// from the opposite edge, so one shape serves all four corners, and the save and restore keep the
// flip from reaching later drawing.
void CornerOrnament(cairo_t* cr, const double x, const double y, const double sx, const double sy) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, 4, 22);
  cairo_curve_to(cr, 4, 10, 10, 4, 22, 4);
  cairo_move_to(cr, 9, 26);
  cairo_curve_to(cr, 9, 15, 15, 9, 26, 9);
  palette::kBrass.Use(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  shapes::Star(cr, 9, 9, 4.5, 1.8, 4);
  Rgb{255, 228, 150}.Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

void MakeFrame(const Context& ctx, const FrameStyle& s) {
  Picture p(s.width, s.height);
  cairo_t* cr = p.Cr();
  const double w = s.width, h = s.height;
  shapes::BrassFrame(cr, 0, 0, w, h, kRadius, 4);
  // A hairline inside, kept within the ten-pixel margin the text starts at.
  shapes::RoundedRect(cr, 6.5, 6.5, w - 13, h - 13, kRadius - 5);
  shapes::Stroke(cr, 1, palette::kBrass, 0.8);
  // The ornament begins with a bare move_to, so any outline still in the path would be stroked
  // again with it.
  cairo_new_path(cr);
  CornerOrnament(cr, 2, 2, 1, 1);
  CornerOrnament(cr, w - 2, 2, -1, 1);
  CornerOrnament(cr, 2, h - 2, 1, -1);
  CornerOrnament(cr, w - 2, h - 2, -1, -1);
  p.SaveBmp(ctx.Out(Base(s) + ".bmp"), GreenKey(palette::kNight));
}

void MakePanel(const Context& ctx, const FrameStyle& s) {
  Picture p(s.width, s.height);
  cairo_t* cr = p.Cr();
  // Inset by one pixel on each side: for style 0 the panel spans 1 to 779 across and 1 to 192
  // down, and the rim outside it stays transparent.
  shapes::RoundedRect(cr, 1, 1, s.width - 2, s.height - 2, kRadius);
  shapes::FillVertical(cr, 0, s.height, palette::kNightLight.Darker(0.2), palette::kNight.Darker(0.45));
  cairo_new_path(cr);
  p.SaveBmp(ctx.Out(Base(s) + "b.bmp"), GreenKey(palette::kNight));
}

}  // namespace

void AddNovelFrameJobs(const Context& ctx, JobList& jobs) {
  // The jobs capture references. Each s lives in the static kStyles table, but ctx has to outlive
  // the job list.
  for (const FrameStyle& s : kStyles) {
    jobs.push_back({Base(s), 4, [&ctx, &s] { MakeFrame(ctx, s); }});
    jobs.push_back({Base(s) + "b", 4, [&ctx, &s] { MakePanel(ctx, s); }});
  }
}
