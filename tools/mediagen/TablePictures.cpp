// The card table, its digits, the phase banners and the result pictures.
#include "Emblems.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Shapes.h"

#include <cmath>

namespace {

using lettering::Box;
using lettering::Style;

Style Label(const double size, const Rgb fill = palette::kParchment) {
  Style s;
  s.size = size;
  s.bold = true;
  s.fill = fill;
  s.outline = 1.2;
  s.outlineColour = palette::kShadow;
  return s;
}

void Felt(cairo_t* cr) {
  shapes::RadialLight(cr, 0, 0, 800, 600, 280, 260, 560, palette::kFeltLight, palette::kFeltDark);
  shapes::Lattice(cr, 0, 0, 800, 600, 12, palette::kFeltLight.Lighter(0.2), 0.05);
}

// A recessed plate on the felt that groups part of the table.
void Plate(cairo_t* cr, const double x, const double y, const double w, const double h, const double alpha = 0.35) {
  cairo_new_path(cr);
  shapes::RoundedRect(cr, x, y, w, h, 8);
  palette::kFeltDark.Darker(0.3).Use(cr, alpha);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 1, palette::kBrass, 0.45);
  cairo_new_path(cr);
}

// A dashed outline where a card will lie, named inside so an empty zone still reads.
void CardSlot(cairo_t* cr, const double x, const double y, const char* name) {
  cairo_new_path(cr);
  shapes::RoundedRect(cr, x + 0.5, y + 0.5, 53, 85, 5);
  palette::kFeltDark.Use(cr, 0.5);
  cairo_fill_preserve(cr);
  const double dash[] = {4, 3};
  cairo_set_dash(cr, dash, 2, 0);
  shapes::Stroke(cr, 1.2, palette::kParchment, 0.5);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_new_path(cr);
  Style s = Label(12, palette::kParchment.Darker(0.25));
  s.outline = 0;
  lettering::DrawLine(cr, name, {x, y + 30, 54, 26}, s);
}

void Tab(cairo_t* cr, const double x, const double y, const double w, const char* text) {
  cairo_new_path(cr);
  shapes::RoundedRect(cr, x, y, w, 15, 4);
  palette::kNight.Use(cr, 0.75);
  cairo_fill(cr);
  Style s = Label(11, palette::kBrass);
  s.outline = 0;
  lettering::DrawLine(cr, text, {x, y, w, 15}, s);
}

void TurnPlaque(cairo_t* cr) {
  Plate(cr, 1, 2, 54, 48, 0.8);
  Style s = Label(10, palette::kBrass);
  s.outline = 0;
  // The counter goes up once every player has had a turn: a round, as the log counts it.
  lettering::DrawLine(cr, "巡目", {1, 34, 54, 14}, s);
}

void SupplyArea(cairo_t* cr) {
  Plate(cr, 54, 20, 186, 112);
  Plate(cr, 269, 20, 186, 112);
  Plate(cr, 54, 132 + 2, 306, 204);
  struct Group { double x, y, w; const char* name; emblems::Pictogram icon; Rgb colour; };
  const Group groups[] = {
      {60, 22, 174, "資源カード", emblems::Pictogram::Drop, palette::kResource},
      {275, 22, 174, "勝利点カード", emblems::Pictogram::Flower, palette::kVictory},
      {60, 135, 294, "アクションカード", emblems::Pictogram::Bolt, palette::kAction},
  };
  for (const Group& g : groups) {
    emblems::DrawPictogram(cr, g.icon, g.x + 8, g.y + 8, 6.5, g.colour, palette::kShadow.Lighter(0.1));
    Style s = Label(12);
    s.align = lettering::Align::Left;
    lettering::DrawLine(cr, g.name, {g.x + 18, g.y, g.w - 18, 16}, s);
  }
}

void RuleCorner(cairo_t* cr) {
  // The free felt right of the supply carries the house crest and the one rule that matters.
  cairo_save(cr);
  emblems::DrawEmblem(cr, "star", 428, 200, 34, palette::kFeltLight.Lighter(0.12), palette::kFeltDark);
  cairo_restore(cr);
  Style logo;
  logo.size = 26;
  logo.face = lettering::kDisplayFace;
  logo.fill = palette::kBrass;
  logo.outline = 1.2;
  logo.outlineColour = palette::kShadow;
  logo.letterSpacing = 2;
  lettering::DrawLine(cr, "Velmora", {364, 244, 128, 34}, logo);
  Style rule = Label(12, palette::kParchment);
  lettering::DrawWrapped(cr, "先に勝利点30に\n届いた人の勝ち", {372, 284, 112, 44}, rule, 1.15, "table/rule");
}

// The match log's button, printed on the cloth above the crest; the game lights it under the
// cursor and opens the log when it is clicked (its rectangle is the game's: 380,142 to 488,166).
void LogButton(cairo_t* cr) {
  cairo_new_path(cr);
  shapes::RoundedRect(cr, 380.5, 142.5, 107, 23, 7);
  shapes::FillVertical(cr, 142, 166, palette::kNightLight, palette::kNight);
  shapes::Stroke(cr, 1.2, palette::kBrass, 0.9);
  cairo_new_path(cr);
  emblems::DrawPictogram(cr, emblems::Pictogram::Book, 394, 154, 6.5, palette::kParchment, palette::kShadow.Lighter(0.1));
  Style s = Label(12);
  s.align = lettering::Align::Left;
  lettering::DrawLine(cr, "記録を見る Ｌ", {405, 142, 82, 24}, s);
}

void Counters(cairo_t* cr) {
  Plate(cr, 1, 356, 100, 130, 0.75);
  struct Row { double y; const char* name; emblems::Pictogram icon; Rgb colour; };
  const Row rows[] = {{367, "資源", emblems::Pictogram::Drop, palette::kResource},
                      {408, "行動", emblems::Pictogram::Bolt, palette::kAction},
                      {449, "購入", emblems::Pictogram::Bag, palette::kVictory}};
  for (const Row& r : rows) {
    emblems::DrawPictogram(cr, r.icon, 12, r.y + 10, 7, r.colour, palette::kShadow.Lighter(0.1));
    Style s = Label(13);
    s.align = lettering::Align::Left;
    lettering::DrawLine(cr, r.name, {21, r.y, 28, 20}, s);
    // A well behind the two digits, which sit at x 50 to 80.
    cairo_new_path(cr);
    shapes::RoundedRect(cr, 48, r.y - 2, 34, 24, 4);
    palette::kShadow.Use(cr, 0.6);
    cairo_fill(cr);
  }
}

void Zones(cairo_t* cr) {
  Plate(cr, 104, 384, 396, 98);
  Plate(cr, 104, 494, 396, 100);
  CardSlot(cr, 110, 390, "捨て札");
  CardSlot(cr, 110, 500, "山札");
  Tab(cr, 180, 369, 72, "場に出した札");
  Tab(cr, 180, 479, 40, "手札");
  Tab(cr, 110, 369, 54, "捨て札");
  Tab(cr, 110, 479, 54, "山札");
  // The empty play area's hint is the table's to draw: cards played over a hint in the
  // picture would let it show between them.
}

// The four seats in the right column; a seat nobody takes keeps its plate and says so.
void Seats(cairo_t* cr) {
  for (int k = 0; k < 4; ++k) {
    const double y = 150.0 * k;
    cairo_new_path(cr);
    cairo_rectangle(cr, 500, y, 300, 150);
    shapes::FillVertical(cr, y, y + 150, palette::kNightLight.Darker(0.2), palette::kNight);
    cairo_new_path(cr);
    shapes::RoundedRect(cr, 502.5, y + 1.5, 295, 147, 6);
    shapes::Stroke(cr, 1.5, palette::kBrass, 0.7);
    cairo_new_path(cr);
    shapes::RoundedRect(cr, 504.5, y + 4.5, 139, 139, 10);
    palette::kShadow.Use(cr, 0.5);
    cairo_fill_preserve(cr);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    shapes::Stroke(cr, 1, palette::kParchment, 0.35);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    Style empty = Label(14, palette::kParchment.Darker(0.45));
    empty.outline = 0;
    lettering::DrawLine(cr, "空席", {504, y + 60, 140, 24}, empty);
    Style s = Label(13);
    s.align = lettering::Align::Right;
    lettering::DrawLine(cr, "勝利点", {652, y + 14, 74, 20}, s);
    lettering::DrawLine(cr, "所持札", {652, y + 55, 74, 20}, s);
    s.align = lettering::Align::Left;
    s.size = 11;
    s.fill = palette::kBrass;
    lettering::DrawLine(cr, "手札", {656, y + 88, 60, 15}, s);
    for (const double dy : {12.0, 53.0}) {
      cairo_new_path(cr);
      shapes::RoundedRect(cr, 729, y + dy, 34, 24, 4);
      palette::kShadow.Use(cr, 0.6);
      cairo_fill(cr);
    }
  }
}

void MakeBoard(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  Felt(cr);
  TurnPlaque(cr);
  SupplyArea(cr);
  RuleCorner(cr);
  LogButton(cr);
  Counters(cr);
  Zones(cr);
  Seats(cr);
  p.SaveBmp(ctx.Registry("cg_b", 0), Opaque(palette::kKeyGreen));
}

// Digits are little flip tiles, so they read on the felt and on the seat plates alike.
void MakeDigit(const Context& ctx, const std::string& key, const int digit, const Rgb tile, const Rgb ink) {
  Picture p(14, 20);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 0, 0, 14, 20, 3);
  shapes::FillVertical(cr, 0, 20, tile.Lighter(0.15), tile.Darker(0.2));
  shapes::Stroke(cr, 1, tile.Darker(0.5));
  cairo_new_path(cr);
  cairo_move_to(cr, 1, 10);
  cairo_line_to(cr, 13, 10);
  palette::kShadow.Use(cr, 0.35);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  Style s;
  s.size = 18;
  s.bold = true;
  s.fill = ink;
  s.face = lettering::kFixedFace;
  lettering::DrawLine(cr, std::to_string(digit), {0, 0, 14, 20}, s);
  p.SaveBmp(ctx.Registry(key, digit), BlackKey(tile.Darker(0.2)));
}

// The phase banner sits under the current player's panel and is also the button that ends
// the phase, so the two phases a human acts in say how to finish them.
void MakePhase(const Context& ctx, const int index) {
  struct Phase { const char* name; const char* hint; Rgb colour; };
  const Phase phases[] = {{"アクション", "ここで終了", palette::kAction},
                          {"購入", "ここで終了", palette::kResource.Darker(0.15)},
                          {"しばらくお待ちを", "", palette::kFelt.Lighter(0.2)}};
  const Phase& ph = phases[index];
  Picture p(105, 30);
  cairo_t* cr = p.Cr();
  shapes::RoundedRect(cr, 0.5, 0.5, 104, 29, 7);
  shapes::FillVertical(cr, 0, 30, ph.colour.Lighter(0.2), ph.colour.Darker(0.35));
  shapes::Stroke(cr, 1.5, palette::kBrass);
  cairo_new_path(cr);
  Style name = Label(ph.hint[0] ? 10 : 12, palette::kIvory);
  if (ph.hint[0]) {
    // What a click does is the larger line: the banner is the only way to end the phase.
    lettering::DrawLine(cr, ph.name, {4, 1, 97, 11}, name);
    Style hint = Label(15, palette::kIvory);
    hint.outline = 1.4;
    lettering::DrawLine(cr, std::string("▶ ") + ph.hint, {3, 11, 99, 18}, hint);
  } else {
    lettering::DrawLine(cr, ph.name, {4, 0, 97, 30}, name);
  }
  p.SaveBmp(ctx.Registry("cg_ph", index), GreenKey(palette::kFeltDark));
}

// Win and lose: a broad band across the table, which stays visible above and below it.
void MakeResult(const Context& ctx, const int index) {
  const bool win = index == 0;
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  const Rgb base = win ? Rgb{150, 104, 24} : Rgb{44, 52, 86};
  cairo_rectangle(cr, 0, 200, 800, 200);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 200, 0, 400);
  AddStop(band, 0, base.Darker(0.5));
  AddStop(band, 0.5, base);
  AddStop(band, 1, base.Darker(0.55));
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  for (const double y : {204.0, 396.0}) {
    cairo_rectangle(cr, 0, y - 3, 800, 6);
    (win ? palette::kBrass : Rgb{150, 160, 190}).Use(cr);
    cairo_fill(cr);
  }
  // Rays for the win, falling streaks for the loss.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 207, 800, 186);
  cairo_clip(cr);
  for (int i = 0; i < 36; ++i) {
    if (win) {
      const double a0 = i * M_PI / 18, a1 = a0 + M_PI / 36;
      cairo_move_to(cr, 400, 300);
      cairo_line_to(cr, 400 + std::cos(a0) * 900, 300 + std::sin(a0) * 900);
      cairo_line_to(cr, 400 + std::cos(a1) * 900, 300 + std::sin(a1) * 900);
      cairo_close_path(cr);
    } else {
      const double x = 12 + i * 22.5;
      cairo_rectangle(cr, x, 207 + (i * 53) % 90, 2, 60 + (i * 37) % 70);
    }
  }
  Rgb{255, 255, 255}.Use(cr, win ? 0.1 : 0.07);
  cairo_fill(cr);
  cairo_restore(cr);
  for (const int side : {-1, 1}) {
    for (int i = 0; i < 5; ++i) {
      const double x = 400 + side * (200 + i * 44), y = 300 + (i % 2 ? -28 : 26);
      if (win) {
        shapes::Star(cr, x, y, 16 - i * 1.5, 7 - i * 0.6, 5);
        palette::kBrass.Lighter(0.3).Use(cr);
        cairo_fill(cr);
      } else {

        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, side * (0.3 + i * 0.25));
        shapes::RoundedRect(cr, -9, -14, 18, 28, 3);
        Rgb{90, 100, 140}.Use(cr);
        cairo_fill(cr);
        cairo_restore(cr);
      }
    }
  }
  Style title;
  title.size = 110;
  title.bold = true;
  title.fill = win ? Rgb{255, 236, 160} : Rgb{200, 210, 236};
  title.outline = 5;
  title.outlineColour = win ? Rgb{90, 50, 10} : Rgb{20, 24, 48};
  title.shadow = 6;
  lettering::DrawLine(cr, win ? "勝利！" : "敗北…", {150, 212, 500, 140}, title);
  Style sub = Label(20, palette::kIvory);
  lettering::DrawLine(cr, win ? "勝利点30に到達しました" : "ほかのプレイヤーが勝利点30に到達しました",
                      {100, 350, 600, 36}, sub);
  p.SaveBmp(ctx.Registry("cg_w", index), GreenKey(base));
}

}  // namespace

void AddTableJobs(const Context& ctx, JobList& jobs) {
  jobs.push_back({"cg_b0", 30, [&ctx] { MakeBoard(ctx); }});
  for (int d = 0; d <= 9; ++d) {
    jobs.push_back({"ic_s" + std::to_string(d), 1, [&ctx, d] { MakeDigit(ctx, "ic_s", d, {34, 40, 70}, palette::kIvory); }});
    jobs.push_back({"ic_t" + std::to_string(d), 1, [&ctx, d] { MakeDigit(ctx, "ic_t", d, palette::kWine, {255, 220, 130}); }});
  }
  for (int i = 0; i < 3; ++i) jobs.push_back({"cg_ph" + std::to_string(i), 1, [&ctx, i] { MakePhase(ctx, i); }});
  for (int i = 0; i < 2; ++i) jobs.push_back({"cg_w" + std::to_string(i), 20, [&ctx, i] { MakeResult(ctx, i); }});
}
