// Card faces, pop-ups, the back, the small hand mark and the obstruction cut-ins.
#include "CardArt.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Shapes.h"

#include <cmath>

namespace {

using lettering::Style;

void MakeFace(const Context& ctx, const CardInfo& card) {
  Picture p(54, 86);
  cardart::DrawFace(p.Cr(), card, 0, 0, 54, 86);
  p.SaveBmp(ctx.Registry("cg_c", card.id), GreenKey());
}

void MakePopup(const Context& ctx, const CardInfo& card) {
  Picture p(250, 400);
  cardart::DrawLarge(p.Cr(), card, 0, 0, 1.0);
  p.SaveBmp(ctx.Registry("cg_cp", card.id), GreenKey());
}

void MakeBack(const Context& ctx) {
  Picture p(54, 86);
  cardart::DrawBack(p.Cr(), 0, 0, 54, 86);
  p.SaveBmp(ctx.Registry("cg_cb"), GreenKey());
}

void MakeMark(const Context& ctx) {
  // The hand marks sit on the players' panels: a tiny card back, tilted a touch for life.
  Picture p(22, 32);
  cardart::DrawBack(p.Cr(), 1, 1, 20, 30);
  p.SaveBmp(ctx.Registry("cg_cm"), GreenKey(palette::kNight));
}

// The cut-in: a slanted crimson band over the left of the table with the card and its name.
// It keeps clear of the players' column on the right, where a target is clicked.
void DrawCutinBand(cairo_t* cr, const CardInfo& card) {
  const Rgb red = palette::kObstruction;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 168);
  cairo_line_to(cr, 492, 128);
  cairo_line_to(cr, 492, 330);
  cairo_line_to(cr, 0, 370);
  cairo_close_path(cr);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 150, 0, 360);
  AddStop(band, 0, red.Darker(0.55));
  AddStop(band, 0.5, red.Darker(0.1));
  AddStop(band, 1, red.Darker(0.6));
  cairo_set_source(cr, band);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(band);
  cairo_save(cr);
  cairo_clip(cr);
  // Speed lines running across the band.
  for (int i = 0; i < 26; ++i) {
    const double y = 130 + i * 9.3;
    const double x0 = std::fmod(i * 137.0, 300.0);
    cairo_move_to(cr, x0, y + 20 - x0 * 0.08);
    cairo_line_to(cr, x0 + 180 + (i % 3) * 40, y + 20 - (x0 + 200) * 0.08);
  }
  Rgb{255, 230, 230}.Use(cr, 0.18);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 168);
  cairo_line_to(cr, 492, 128);
  cairo_move_to(cr, 0, 370);
  cairo_line_to(cr, 492, 330);
  palette::kBrass.Use(cr);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The card itself, tilted as if slammed on the table.
  cairo_save(cr);
  cairo_translate(cr, 110, 250);
  cairo_rotate(cr, -0.12);
  shapes::DropShadow(cr, -72, -115, 144, 230, 10, 10, 0.6);
  cardart::DrawLarge(cr, card, -72, -115, 0.576);
  cairo_restore(cr);
  Style shout;
  shout.size = 70;
  shout.bold = true;
  shout.fill = {255, 240, 200};
  shout.outline = 4;
  shout.outlineColour = {90, 10, 20};
  shout.shadow = 4;
  shout.align = lettering::Align::Left;
  lettering::DrawLine(cr, "妨害！", {210, 158, 270, 90}, shout);
  Style name = shout;
  name.size = 30;
  name.outline = 3;
  name.fill = palette::kIvory;
  lettering::DrawLine(cr, card.name, {214, 250, 270, 44}, name);
}

void MakeCutin(const Context& ctx, const CardInfo& card, const KeyRule& rule) {
  Picture p(800, 600);
  DrawCutinBand(p.Cr(), card);
  p.SaveBmp(ctx.Registry("cg_cic", card.id), rule);
}

// Layer 1 is drawn at opacity 180 under layer 0: a veil over the table that leaves the
// players' column (x 500 on) clear, so the target to click stands out.
void MakeVeil(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  cairo_rectangle(cr, 0, 0, 496, 600);
  shapes::FillVertical(cr, 0, 600, {40, 6, 14}, {14, 4, 10});
  p.SaveBmp(ctx.Registry("cg_cil", 1), RedKey());
}

// Layer 0 is opaque: a brass rail around the players' column and the prompt.
void MakePrompt(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 497, 1, 302, 598, 6);
  palette::kBrass.Use(cr);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  shapes::RoundedRect(cr, 24, 470, 450, 86, 14);
  shapes::FillVertical(cr, 470, 556, palette::kNightLight, palette::kNight);
  cairo_new_path(cr);
  shapes::BrassFrame(cr, 24, 470, 450, 86, 14, 4);
  Style prompt;
  prompt.size = 24;
  prompt.bold = true;
  prompt.fill = palette::kIvory;
  prompt.outline = 1.5;
  prompt.outlineColour = palette::kShadow;
  lettering::DrawLine(cr, "妨害する相手を選んでください", {40, 478, 380, 40}, prompt);
  // The hint under the question is the game's: it speaks of the device the player uses.
  // Arrows pointing at the column.
  for (int i = 0; i < 3; ++i) {
    const double x = 426 + i * 20;
    cairo_move_to(cr, x, 494);
    cairo_line_to(cr, x + 16, 513);
    cairo_line_to(cr, x, 532);
    cairo_line_to(cr, x + 6, 513);
    cairo_close_path(cr);
  }
  palette::kBrass.Use(cr);
  cairo_fill(cr);
  p.SaveBmp(ctx.Registry("cg_cil", 0), RedKey(palette::kNight));
}

}  // namespace

void AddCardJobs(const Context& ctx, JobList& jobs) {
  for (const CardInfo& card : ctx.cards) {
    jobs.push_back({"cg_c" + std::to_string(card.id), 1, [&ctx, &card] { MakeFace(ctx, card); }});
    jobs.push_back({"cg_cp" + std::to_string(card.id), 3, [&ctx, &card] { MakePopup(ctx, card); }});
  }
  jobs.push_back({"cg_cb", 1, [&ctx] { MakeBack(ctx); }});
  jobs.push_back({"cg_cm", 1, [&ctx] { MakeMark(ctx); }});
  jobs.push_back({"cg_cic12", 20, [&ctx] { MakeCutin(ctx, ctx.cards[12], GreenKey(palette::kShadow)); }});
  jobs.push_back({"cg_cic13", 20, [&ctx] { MakeCutin(ctx, ctx.cards[13], RedKey()); }});
  jobs.push_back({"cg_cic15", 20, [&ctx] { MakeCutin(ctx, ctx.cards[15], RedKey()); }});
  jobs.push_back({"cg_cil0", 10, [&ctx] { MakePrompt(ctx); }});
  jobs.push_back({"cg_cil1", 10, [&ctx] { MakeVeil(ctx); }});
}
