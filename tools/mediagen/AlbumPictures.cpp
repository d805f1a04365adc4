// The album: its three page backgrounds with their buttons, the thumbnails and the pictures.
#include "Gallery.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Shapes.h"

#include <cstdio>

namespace {

using lettering::Style;

// Thumbnail slots and buttons of every album page.
constexpr double kSlots[5][2] = {{60, 170}, {300, 170}, {540, 170}, {60, 380}, {300, 380}};
// Position is the top-left corner, in pixels of the 800 x 600 page.
struct Button { double x, y, w, h; };
// Covers x 545 to 730 and y 35 to 85, so it stays within the 120-pixel header band and to the
// right of the title box, which ends at x 520.
constexpr Button kModeButton{545, 35, 185, 50};
constexpr Button kPrevButton{612, 475, 40, 40};
constexpr Button kNextButton{675, 475, 40, 40};

struct AlbumMode {
  const char* file;
  const char* title;
  const char* subtitle;
  const char* switchLabel;
  Rgb accent;
};

constexpr AlbumMode kModes[3] = {
    {"graphic/album/mode0.png", "ギャラリー", "勝ち取った思い出を眺める", "シーン回想へ", {150, 40, 60}},
    {"graphic/album/mode1.png", "ギャラリー", "特別編", "シーン回想へ", {170, 120, 40}},
    {"graphic/album/mode2.png", "シーン回想", "もう一度あの場面を", "ギャラリーへ", {50, 80, 150}},
};

// Returns a fresh style by value, so callers adjust alignment, shadow or outline on their own
// copy. Small captions set the outline back to 0 afterwards.
Style Text(const double size, const Rgb fill) {
  Style s;
  s.size = size;
  s.bold = true;
  s.fill = fill;
  s.outline = 1.5;
  s.outlineColour = palette::kShadow;
  return s;
}

// Paints from back to front: shadow, face, brass frame, label. The label box is 4 pixels narrower
// on each side. The page buttons pass an empty label and get a Triangle on top instead.
void DrawButton(cairo_t* cr, const Button& b, const Rgb accent, const std::string& label, const double size) {
  shapes::DropShadow(cr, b.x, b.y, b.w, b.h, 10, 5, 0.6);
  shapes::RoundedRect(cr, b.x, b.y, b.w, b.h, 10);
  shapes::FillVertical(cr, b.y, b.y + b.h, accent.Lighter(0.3), accent.Darker(0.35));
  cairo_new_path(cr);
  shapes::BrassFrame(cr, b.x, b.y, b.w, b.h, 10, 3);
  lettering::DrawLine(cr, label, {b.x + 4, b.y, b.w - 8, b.h}, Text(size, palette::kIvory));
}

// The sign d mirrors one shape about the button's centre. For kPrevButton the centre is (632,
// 495), which puts the tip at x 623 and the base at x 639; for kNextButton the tip is at 704 and
// the base at 688.
void Triangle(cairo_t* cr, const Button& b, const bool left) {
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  const double d = left ? -1 : 1;
  cairo_move_to(cr, cx + d * 9, cy);
  cairo_line_to(cr, cx - d * 7, cy - 11);
  cairo_line_to(cr, cx - d * 7, cy + 11);
  cairo_close_path(cr);
  palette::kIvory.Use(cr);
  cairo_fill(cr);
}

void MakeBackground(const Context& ctx, const AlbumMode& mode) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  shapes::RadialLight(cr, 0, 0, 800, 600, 400, 250, 620, mode.accent.Darker(0.35), palette::kNight.Darker(0.4));
  shapes::Lattice(cr, 0, 0, 800, 600, 22, mode.accent.Lighter(0.4), 0.07);
  cairo_rectangle(cr, 0, 0, 800, 120);
  shapes::FillVertical(cr, 0, 120, palette::kShadow, palette::kShadow, 0.35);
  cairo_new_path(cr);
  Style title = Text(40, palette::kBrass);
  title.align = lettering::Align::Left;
  title.shadow = 3;
  lettering::DrawLine(cr, mode.title, {50, 28, 470, 56}, title);
  Style sub = Text(17, palette::kParchment);
  sub.align = lettering::Align::Left;
  sub.outline = 0;
  lettering::DrawLine(cr, mode.subtitle, {54, 82, 470, 28}, sub);
  cairo_move_to(cr, 50, 118);
  cairo_line_to(cr, 750, 118);
  palette::kBrass.Use(cr, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Empty frames: a locked entry leaves its slot empty, so the frame tells there is one to win.
  for (const auto& s : kSlots) {
    // Thumbnails are 200 x 150, so a margin of 6 on each side gives 212 x 162. The first slot's
    // frame runs from (54, 164) to (266, 326).
    shapes::RoundedRect(cr, s[0] - 6, s[1] - 6, 212, 162, 10);
    palette::kShadow.Use(cr, 0.55);
    cairo_fill_preserve(cr);
    shapes::Stroke(cr, 2, palette::kBrass, 0.6);
    cairo_new_path(cr);
    Style locked = Text(44, mode.accent.Lighter(0.2));
    locked.outline = 0;
    lettering::DrawLine(cr, "？", {s[0], s[1] + 40, 200, 70}, locked);
  }
  // The sixth place of the grid holds the page buttons.
  shapes::RoundedRect(cr, 540, 380, 200, 150, 12);
  palette::kShadow.Use(cr, 0.35);
  cairo_fill(cr);
  Style page = Text(16, palette::kParchment);
  page.outline = 0;
  lettering::DrawLine(cr, "ページをめくる", {540, 430, 200, 30}, page);
  DrawButton(cr, kModeButton, mode.accent, mode.switchLabel, 20);
  DrawButton(cr, kPrevButton, mode.accent, "", 14);
  DrawButton(cr, kNextButton, mode.accent, "", 14);
  // The arrows must follow both DrawButton calls, or the button faces would cover them.
  Triangle(cr, kPrevButton, true);
  Triangle(cr, kNextButton, false);
  // The hint at the page's foot is the game's: it speaks of the device the player uses.
  p.SavePng(ctx.Out(mode.file), palette::kShadow);
}

// Puts a literal zero between the numbers: page 2, slot 3 gives "203". The buffer has room for any
// two ints.
std::string Digits(const int page, const int slot) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d0%d", page, slot);
  return buffer;
}

void MakeThumbnail(const Context& ctx, const int page, const int slot, const bool lit) {
  Picture p(200, 150);
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  // A quarter of the 800 x 600 picture is exactly 200 x 150. The restore below brings back
  // thumbnail pixels for the veil and the rim.
  cairo_scale(cr, 0.25, 0.25);
  gallery::DrawPicture(cr, ctx, page, slot, 0);
  cairo_restore(cr);
  if (!lit) {
    cairo_rectangle(cr, 0, 0, 200, 150);
    palette::kShadow.Use(cr, 0.3);
    cairo_fill(cr);
  }
  // The path is inset by half the stroke width so the whole rim stays on the canvas: 2 for the
  // 4-pixel lit rim, 1 for the 2-pixel unlit one.
  shapes::RoundedRect(cr, lit ? 2 : 1, lit ? 2 : 1, lit ? 196 : 198, lit ? 146 : 148, 4);
  if (lit) {
    shapes::Stroke(cr, 4, {255, 226, 130});
  } else {
    shapes::Stroke(cr, 2, palette::kBrassDark);
  }
  const std::string file = "graphic/album/thumb" + Digits(page, slot) + (lit ? ".png" : "b.png");
  p.SavePng(ctx.Out(file), palette::kShadow);
}

// Draws at full size, without the thumbnail's scaling. The file name joins the three numbers
// directly, with no zero as in Digits: page 1, slot 2, n 0 gives CG120.png.
void MakeGalleryPicture(const Context& ctx, const int page, const int slot, const int n) {
  Picture p(800, 600);
  gallery::DrawPicture(p.Cr(), ctx, page, slot, n);
  p.SavePng(ctx.Out("graphic/CG/CG" + std::to_string(page) + std::to_string(slot) + std::to_string(n) + ".png"),
            palette::kShadow);
}

}  // namespace

// Only queues work; drawing happens when a job runs. The lambdas hold ctx by reference, so it must
// outlive the list. The mode reference stays valid because kModes is static, while the loop
// counters are copied.
void AddAlbumJobs(const Context& ctx, JobList& jobs) {
  for (const AlbumMode& mode : kModes) jobs.push_back({mode.file, 20, [&ctx, &mode] { MakeBackground(ctx, mode); }});
  for (int page = 1; page <= gallery::kPages; ++page) {
    for (int slot = 0; slot < gallery::EntryCount(page); ++slot) {
      for (const bool lit : {false, true}) {
        jobs.push_back({"graphic/album/thumb" + Digits(page, slot) + (lit ? "" : "b"), 15,
                        [&ctx, page, slot, lit] { MakeThumbnail(ctx, page, slot, lit); }});
      }
      for (int n = 0; n < gallery::PictureCount(page, slot); ++n) {
        jobs.push_back({"graphic/CG/CG" + std::to_string(page) + std::to_string(slot) + std::to_string(n), 25,
                        [&ctx, page, slot, n] { MakeGalleryPicture(ctx, page, slot, n); }});
      }
    }
  }
}
