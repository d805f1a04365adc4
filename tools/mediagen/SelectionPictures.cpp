// The selection screen, its finishing button and the level marker.
#include "Emblems.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Shapes.h"

#include <cmath>
#include <string_view>

namespace {

using lettering::Style;

// Face positions and slot rows of the selection screen; the game places its pictures there.
constexpr double kFaces[5][2] = {{82, 92}, {272, 92}, {82, 260}, {272, 260}, {272, 428}};
// Each slot's picture is 140 high, and its level row in kLevelY starts 151 below the slot's top: 8
// + 151 = 159, 212 + 151 = 363, 413 + 151 = 564. Move a slot and its row together.
constexpr double kSlotFaceY[3] = {8, 212, 413};
// The buttons step by 65 and are 62 wide, which leaves 3 between them; the last one ends at 733 +
// 62 = 795, just inside the 800 wide screen.
constexpr double kLevelX[4] = {538, 603, 668, 733};
constexpr double kLevelWidth = 62;
constexpr double kLevelY[3] = {159, 363, 564};
constexpr const char* kLevelNames[4] = {"初級", "中級", "上級", "達人"};
constexpr int kLookaheadButton = 3;  // the level that looks ahead wears wine and gold

// One line about how each rival plays, by emblem (the emblem stands for the play style).
const char* StyleLine(const std::string_view emblem) {
  struct Line { const char* emblem; const char* text; };
  static const Line kLines[] = {{"crown", "勝利点を早く集める"}, {"coin", "資源を貯めて大物狙い"},
                                {"thorn", "妨害カードが大好き"}, {"moon", "引いて連鎖する"},
                                {"leaf", "何でもそつなく"}};
  // The comparison is by characters, not by pointer. An emblem missing from the table gives an
  // empty string, never null.
  for (const Line& l : kLines)
    if (emblem == l.emblem) return l.text;
  return "";
}

Style Text(const double size, const Rgb fill, const bool bold = true) {
  Style s;
  s.size = size;
  s.bold = bold;
  s.fill = fill;
  s.outline = 1.2;
  s.outlineColour = palette::kShadow;
  return s;
}

// Fills and then outlines one rounded path, half a pixel inside the given rectangle. It starts and
// ends with an empty path, so nothing left by the caller gets painted here and nothing stays
// behind for the next shape.
void EmptyFrame(cairo_t* cr, const double x, const double y, const double w, const double h, const double alpha) {
  cairo_new_path(cr);
  shapes::RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 12);
  palette::kShadow.Use(cr, alpha);
  cairo_fill_preserve(cr);
  const double dash[] = {6, 4};
  cairo_set_dash(cr, dash, 2, 0);
  shapes::Stroke(cr, 1.5, palette::kBrass, 0.6);
  // The dash pattern belongs to the context, and MakeScreen goes on drawing with the same one:
  // without this reset the outlines of the level buttons would come out dashed as well.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
}

void MakeScreen(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  shapes::RadialLight(cr, 0, 0, 800, 600, 250, 280, 520, palette::kNightLight, palette::kNight.Darker(0.3));
  shapes::Lattice(cr, 0, 0, 530, 600, 16, palette::kNightLight.Lighter(0.3), 0.06);
  Style title = Text(30, palette::kBrass);
  title.align = lettering::Align::Left;
  title.shadow = 2;
  lettering::DrawLine(cr, "対戦相手を選ぶ", {24, 12, 480, 44}, title);
  // The hint under the heading is the game's: it speaks of the device the player uses.
  for (int i = 0; i < 5; ++i) {
    const double x = kFaces[i][0], y = kFaces[i][1];
    // Cast numbers start at 1 here: face i takes its colour and its line of text from cast member
    // i + 1, so the order of kFaces has to follow the cast's.
    const Character& who = ctx.cast.Get(i + 1);
    shapes::DropShadow(cr, x, y, 140, 140, 12, 8, 0.7);
    cairo_new_path(cr);
    shapes::RoundedRect(cr, x, y, 140, 140, 12);
    who.colour.Darker(0.5).Use(cr);
    cairo_fill(cr);
    Style line = Text(12, who.colour.Lighter(0.6));
    // The text box sticks out 20 on both sides of the face and so stays centred under it. Faces
    // side by side are 190 apart, so two boxes of 180 keep a gap of 10.
    lettering::DrawLine(cr, StyleLine(who.emblem), {x - 20, y + 141, 180, 22}, line);
  }
  // The opponents' column: three slots, each with its row of level buttons.
  cairo_new_path(cr);
  cairo_rectangle(cr, 532, 0, 268, 600);
  shapes::FillVertical(cr, 0, 600, palette::kNight.Lighter(0.08), palette::kNight.Darker(0.2));
  // FillVertical keeps the column's rectangle as the path; without a new path the stroke below
  // would outline the whole column too.
  cairo_new_path(cr);
  cairo_move_to(cr, 532.5, 0);
  cairo_line_to(cr, 532.5, 600);
  palette::kBrass.Use(cr, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int j = 0; j < 3; ++j) {
    EmptyFrame(cr, 585, kSlotFaceY[j], 140, 140, 0.45);
    Style slot = Text(16, palette::kParchment.Darker(0.35), false);
    slot.outline = 0;
    lettering::DrawLine(cr, "対戦相手 " + std::to_string(j + 1), {585, kSlotFaceY[j] + 58, 140, 24}, slot);
    for (int b = 0; b < 4; ++b) {
      const double x = kLevelX[b], y = kLevelY[j];
      const bool looksAhead = b == kLookaheadButton;
      cairo_new_path(cr);
      // The button sits 3 inside a cell of 62 by 35, the same size as the picture MakeMarker
      // draws, so the ring fits around the button.
      shapes::RoundedRect(cr, x + 3, y + 3, kLevelWidth - 6, 29, 14);
      if (looksAhead) {
        shapes::FillVertical(cr, y, y + 35, palette::kWine.Lighter(0.3), palette::kWine.Darker(0.4));
        shapes::Stroke(cr, 1.5, palette::kBrass);
      } else {
        shapes::FillVertical(cr, y, y + 35, palette::kNightLight.Lighter(0.15), palette::kNightLight.Darker(0.35));
        shapes::Stroke(cr, 1, palette::kBrassDark);
      }
      cairo_new_path(cr);
      lettering::DrawLine(cr, kLevelNames[b], {x, y, kLevelWidth, 35},
                          Text(15, looksAhead ? Rgb{255, 226, 140} : palette::kIvory));
    }
  }
  Style levels = Text(11, palette::kBrass, false);
  levels.outline = 0;
  for (int j = 0; j < 3; ++j)
    lettering::DrawLine(cr, "強さ", {538, kLevelY[j] - 17, 40, 14}, levels);
  p.SaveBmp(ctx.Registry("cg_b", 1), Opaque(palette::kKeyGreen));
}

void MakeButton(const Context& ctx) {
  Picture p(200, 100);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 6, 8, 188, 86, 18);
  palette::kShadow.Use(cr, 0.6);
  cairo_fill(cr);
  shapes::RoundedRect(cr, 4, 4, 190, 86, 18);
  shapes::FillVertical(cr, 4, 90, palette::kWine.Lighter(0.25), palette::kWine.Darker(0.35));
  cairo_new_path(cr);
  shapes::BrassFrame(cr, 4, 4, 190, 86, 18, 4);
  cairo_new_path(cr);
  shapes::RoundedRect(cr, 14, 12, 170, 28, 12);
  Rgb{255, 255, 255}.Use(cr, 0.12);
  cairo_fill(cr);
  Style big = Text(32, {255, 236, 170});
  big.outline = 2.2;
  big.outlineColour = palette::kWine.Darker(0.6);
  big.shadow = 2;
  lettering::DrawLine(cr, "対戦開始", {10, 12, 180, 50}, big);
  lettering::DrawLine(cr, "選んだ相手と勝負", {10, 60, 180, 22}, Text(13, palette::kParchment, false));
  p.SaveBmp(ctx.Registry("cg_sec_btn"), GreenKey(palette::kNight));
}

// The marker is only a ring: the button's label shows through its middle.
void MakeMarker(const Context& ctx) {
  Picture p(static_cast<int>(kLevelWidth), 35);
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  cairo_translate(cr, kLevelWidth / 2, 17.5);
  cairo_scale(cr, kLevelWidth / 2 - 2.5, 15.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The scaling has to end before the stroke. The path keeps its ellipse shape, but a pen used
  // under the scale would be stretched with it, 28.5 times across and 15.5 times down.
  cairo_restore(cr);
  palette::kBrass.Darker(0.4).Use(cr);
  cairo_set_line_width(cr, 5);
  // The path is kept so that the bright stroke of 3 runs along the middle of this dark one of 5,
  // leaving a dark rim of 1 on each side.
  cairo_stroke_preserve(cr);
  Rgb{255, 220, 120}.Use(cr);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  p.SaveBmp(ctx.Registry("cg_sec_cir"), GreenKey(palette::kNightLight));
}

}  // namespace

void AddSelectionJobs(const Context& ctx, JobList& jobs) {
  // A job only stores the work; drawing happens when it is run. The lambdas hold ctx by reference,
  // so the context must outlive the job list.
  jobs.push_back({"cg_b1", 30, [&ctx] { MakeScreen(ctx); }});
  jobs.push_back({"cg_sec_btn", 2, [&ctx] { MakeButton(ctx); }});
  jobs.push_back({"cg_sec_cir", 1, [&ctx] { MakeMarker(ctx); }});
}
