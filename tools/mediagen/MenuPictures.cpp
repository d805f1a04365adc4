// The title picture with its five entries, the entry that continues a kept match, and the
// window icon.
#include "CardArt.h"
#include "Jobs.h"
#include "Lettering.h"
#include "Portrait.h"
#include "Scenery.h"
#include "Shapes.h"

#include <cmath>

namespace {

using lettering::Style;

// The title's entries: labels and top-left corners; each is 230 x 50.
struct Entry {
  const char* label;
  double x, y;
};
constexpr Entry kEntries[] = {{"プロローグ", 550, 290}, {"ゲーム", 550, 350}, {"説明", 550, 410},
                              {"シーン鑑賞", 550, 470}, {"ゲーム終了", 550, 530}};

void Logo(cairo_t* cr) {
  Style logo;
  logo.size = 104;
  logo.face = lettering::kDisplayFace;
  logo.bold = true;
  logo.fill = {255, 224, 140};
  logo.outline = 4;
  logo.outlineColour = {70, 30, 20};
  logo.shadow = 6;
  logo.letterSpacing = 4;
  lettering::DrawLine(cr, "Velmora", {30, 40, 520, 130}, logo);
  Style sub;
  sub.size = 24;
  sub.bold = true;
  sub.fill = palette::kIvory;
  sub.outline = 2;
  sub.outlineColour = palette::kShadow;
  sub.letterSpacing = 6;
  lettering::DrawLine(cr, "ヴェルモラ　カードハウスの夜", {40, 170, 500, 40}, sub);
  shapes::RoundedRect(cr, 420, 26, 110, 36, 18);
  palette::kWine.Use(cr);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 2, palette::kBrass);
  cairo_new_path(cr);
  Style badge = sub;
  badge.size = 18;
  badge.letterSpacing = 2;
  badge.outline = 0;
  badge.fill = {255, 230, 160};
  lettering::DrawLine(cr, "体験版", {420, 26, 110, 36}, badge);
}

void MenuEntry(cairo_t* cr, const Entry& e) {
  shapes::DropShadow(cr, e.x, e.y, 230, 50, 12, 6, 0.7);
  shapes::RoundedRect(cr, e.x, e.y, 230, 50, 12);
  shapes::FillVertical(cr, e.y, e.y + 50, palette::kNightLight, palette::kNight.Darker(0.2), 0.92);
  cairo_new_path(cr);
  shapes::BrassFrame(cr, e.x, e.y, 230, 50, 12, 3);
  shapes::Star(cr, e.x + 24, e.y + 25, 8, 3.2, 4);
  palette::kBrass.Use(cr);
  cairo_fill(cr);
  Style label;
  label.size = 24;
  label.bold = true;
  label.fill = palette::kIvory;
  label.outline = 1.6;
  label.outlineColour = palette::kShadow;
  lettering::DrawLine(cr, e.label, {e.x + 40, e.y, 170, 50}, label);
}

void MakeTitle(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  DrawScene(cr, {Place::Street, TimeOfDay::Night, "title"}, 800, 600);
  // Darken the right so the menu reads, and the top so the logo does.
  cairo_pattern_t* shade = cairo_pattern_create_linear(430, 0, 800, 0);
  AddStop(shade, 0, palette::kShadow, 0.0);
  AddStop(shade, 1, palette::kShadow, 0.6);
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // A fan of cards thrown on the cobbles.
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 260 + (i - 2) * 62, 470 + std::fabs(i - 2.0) * 10);
    cairo_rotate(cr, (i - 2) * 0.2);
    shapes::DropShadow(cr, -45, -72, 90, 144, 8, 6, 0.6);
    static const int kIds[] = {2, 5, 14, 13, 9};
    cardart::DrawFace(cr, ctx.cards[static_cast<std::size_t>(kIds[i])], -45, -72, 90, 144);
    cairo_restore(cr);
  }
  // The five rivals watch from their medallions.
  for (int i = 0; i < 5; ++i)
    portrait::Disc(cr, ctx.cast.Get(i + 1), {Expression::Smug}, 70 + i * 96, 300 - (i % 2) * 16, 40);
  Logo(cr);
  for (const Entry& e : kEntries) MenuEntry(cr, e);
  DrawTitleSettingsButton(cr);
  p.SavePng(ctx.Out("graphic/title.png"), palette::kShadow);
}

// The entries shown over the title only while a match or a story page is kept: the entry as the
// picture's own, with room for its shadow, its top-left corner 10 pixels in and 6 down.
void MakeKeptEntry(const Context& ctx, const char* label, const char* file) {
  Picture p(250, 70);
  MenuEntry(p.Cr(), {label, 10, 6});
  p.SavePngWithAlpha(ctx.Out(file));
}

// The icon is drawn on a 64-pixel grid and scaled, so every size shows the same picture.
void MakeIcon(const int size, const std::string& path) {
  Picture p(size, size);
  cairo_t* cr = p.Cr();
  const double scale = size / 64.0;
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, 32, 32);
  cairo_rotate(cr, -0.18);
  cardart::DrawBack(cr, -20, -30, 40, 62);
  cairo_identity_matrix(cr);
  cairo_scale(cr, scale, scale);
  shapes::Star(cr, 44, 46, 14, 6, 5);
  palette::kBrass.Use(cr);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 1.5, palette::kBrassDark.Darker(0.3));
  p.SavePngWithAlpha(path);
}

// The sizes the desktop's icon theme gets.
constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

void AddMenuJobs(const Context& ctx, JobList& jobs) {
  jobs.push_back({"graphic/title.png", 40, [&ctx] { MakeTitle(ctx); }});
  jobs.push_back({"graphic/title_continue.png", 1,
                  [&ctx] { MakeKeptEntry(ctx, "対戦のつづき", "graphic/title_continue.png"); }});
  jobs.push_back({"graphic/title_story.png", 1, [&ctx] { MakeKeptEntry(ctx, "物語のつづき", "graphic/title_story.png"); }});
  jobs.push_back({"graphic/icon.png", 1, [&ctx] { MakeIcon(64, ctx.Out("graphic/icon.png")); }});
  for (const int size : kThemeIconSizes) {
    const std::string path = ctx.ThemeIcon(size);
    jobs.push_back({path, 1, [size, path] { MakeIcon(size, path); }});
  }
}
