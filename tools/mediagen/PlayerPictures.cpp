// The players' faces, the panel of the player whose turn it is and the turn banners.
#include "Emblems.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Portrait.h"
#include "Shapes.h"

namespace {

using lettering::Style;

// The rounded clip leaves the corners of the canvas transparent, so they are left to the key rule
// when the picture is saved. Portrait, plate, name and emblem are laid over one another in that
// order.
void MakeFace(const Context& ctx, const Character& who) {
  Picture p(140, 140);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 0, 0, 140, 140, 12);
  cairo_clip(cr);
  portrait::Square(cr, who, {}, 0, 0, 140);
  // Name plate along the bottom, in a darker band of her colour.
  cairo_rectangle(cr, 0, 112, 140, 28);
  shapes::FillVertical(cr, 112, 140, who.colour.Darker(0.45), who.colour.Darker(0.7), 0.92);
  cairo_new_path(cr);
  Style name;
  name.size = 17;
  name.bold = true;
  name.fill = palette::kIvory;
  name.outline = 1.4;
  name.outlineColour = who.colour.Darker(0.8);
  // The text box starts at x 26, leaving the left end of the plate to the emblem placed at x 16.
  lettering::DrawLine(cr, who.name, {26, 112, 108, 28}, name);
  emblems::DrawEmblem(cr, who.emblem, 16, 126, 9, palette::kBrass, palette::kBrassDark.Darker(0.3));
  // The frame runs along the very edge of the clip, which would thin its outer pixels, so the clip
  // is lifted first.
  cairo_reset_clip(cr);
  shapes::BrassFrame(cr, 0, 0, 140, 140, 12, 4);
  p.SaveBmp(ctx.Registry("cg_fm", who.id), GreenKey());
}

void MakeDetail(const Context& ctx, const Character& who) {
  Picture p(105, 78);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 1, 1, 103, 76, 9);
  shapes::FillVertical(cr, 0, 78, who.colour.Darker(0.2), who.colour.Darker(0.65));
  cairo_new_path(cr);
  shapes::BrassFrame(cr, 0, 0, 105, 78, 9, 3);
  // With its rim the medallion reaches from x 30 to about 56.6, so the text boxes begin at 57 and
  // 58; a larger radius would run under the lettering.
  portrait::Disc(cr, who, {Expression::Smile}, 30, 39, 25);
  Style label;
  label.size = 11;
  label.fill = palette::kBrass;
  label.bold = true;
  lettering::DrawLine(cr, "手番", {58, 8, 42, 16}, label);
  Style name;
  name.size = 16;
  name.bold = true;
  name.fill = palette::kIvory;
  name.outline = 1.2;
  name.outlineColour = who.colour.Darker(0.8);
  lettering::DrawLine(cr, who.name, {57, 24, 44, 26}, name);
  emblems::DrawEmblem(cr, who.emblem, 79, 60, 9, palette::kBrass, palette::kBrassDark.Darker(0.3));
  p.SaveBmp(ctx.Registry("cg_fc", who.id), GreenKey());
}

// The right end is notched: its tips lie at x 372 and the cut goes in to 352 at mid-height. The
// left end is a plain edge at x 40, which the medallion covers later.
void RibbonPath(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 22);
  cairo_line_to(cr, 372, 22);
  cairo_line_to(cr, 352, 55);
  cairo_line_to(cr, 372, 88);
  cairo_line_to(cr, 40, 88);
  cairo_close_path(cr);
}

void MakeBanner(const Context& ctx, const Character& who) {
  Picture p(380, 110);
  cairo_t* cr = p.Cr();
  RibbonPath(cr);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 22, 0, 88);
  AddStop(band, 0, who.colour.Lighter(0.2));
  AddStop(band, 0.5, who.colour);
  AddStop(band, 1, who.colour.Darker(0.5));
  cairo_set_source(cr, band);
  // The path is kept so that the brass outline follows the same ribbon.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(band);
  shapes::Stroke(cr, 3, palette::kBrass);
  // The two thin rules need a path of their own, or the ribbon's outline would be stroked again
  // with them.
  cairo_new_path(cr);
  cairo_move_to(cr, 100, 30);
  cairo_line_to(cr, 356, 30);
  cairo_move_to(cr, 100, 80);
  cairo_line_to(cr, 356, 80);
  palette::kBrass.Use(cr, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Drawn after the ribbon and the rules to cover their left ends. With its rim it reaches x 108,
  // so the title box starts at 110, and that box ends at 346, short of the notch at 352.
  portrait::Disc(cr, who, {Expression::Smug}, 55, 55, 50);
  Style title;
  title.size = 34;
  title.bold = true;
  title.fill = palette::kIvory;
  title.outline = 2.5;
  title.outlineColour = who.colour.Darker(0.75);
  title.shadow = 2;
  lettering::DrawLine(cr, who.name + "のターン", {110, 26, 236, 58}, title);
  p.SaveBmp(ctx.Registry("cg_ft", who.id), GreenKey());
}

}  // namespace

void AddPlayerJobs(const Context& ctx, JobList& jobs) {
  // Ids 0 to 5 must all be in the cast. The jobs capture references, so ctx and the characters it
  // hands out must stay in place until the jobs have run.
  for (int id = 0; id <= 5; ++id) {
    const Character& who = ctx.cast.Get(id);
    jobs.push_back({"cg_fc" + std::to_string(id), 1, [&ctx, &who] { MakeDetail(ctx, who); }});
    jobs.push_back({"cg_fm" + std::to_string(id), 2, [&ctx, &who] { MakeFace(ctx, who); }});
    jobs.push_back({"cg_ft" + std::to_string(id), 3, [&ctx, &who] { MakeBanner(ctx, who); }});
  }
}
