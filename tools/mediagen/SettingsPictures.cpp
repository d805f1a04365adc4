// The settings screen, the message history's page, the skip and auto marks of the story, and
// the title's settings button. Positions come from the game's own layout header.
#include "Jobs.h"
#include "Lettering.h"
#include "Shapes.h"

#include <iterator>

#include "app/SettingsLayout.h"
#include "novel/QuickMenuLayout.h"

namespace {

namespace layout = settingslayout;
using lettering::Style;

// These labels, the option labels and the layout's kOptionCounts share one row index, so a row
// that moves must move in all of them.
constexpr const char* kRowLabels[] = {"音楽の音量",       "効果音の音量",   "文字の速さ",
                                                       "自動送り",         "自動送りの間",   "既読だけスキップ",
                                                       "ライバルの速さ",   "全画面表示",     "背景では音を止める",
                                                       "ライバルのセリフ"};
// Rows with an empty list, the two volumes, get a mute button instead. Unused places in a row are
// null, so kOptionCounts must not exceed the labels given here; the assert below checks the number
// of rows only.
constexpr const char* kOptionLabels[][4] = {{},
                                            {},
                                            {"ゆっくり", "ふつう", "はやい", "瞬間"},
                                            {"しない", "する"},
                                            {"短め", "ふつう", "長め"},
                                            {"しない", "する"},
                                            {"ふつう", "はやい", "瞬間"},
                                            {"しない", "する"},
                                            {"しない", "する"},
                                            {"あり", "少なめ", "なし"}};
static_assert(std::size(kRowLabels) == layout::kRowCount && std::size(kOptionLabels) == layout::kRowCount,
              "a label and the option labels for each row");

Style Label(const double size) {
  Style s;
  s.size = size;
  s.bold = true;
  s.fill = palette::kIvory;
  s.outline = 1.4;
  s.outlineColour = palette::kShadow;
  return s;
}

// A dark night panel in a brass frame: the look of the title's entries and the story windows.
void Panel(cairo_t* cr, const double x, const double y, const double w, const double h, const double radius,
           const double alpha) {
  shapes::DropShadow(cr, x, y, w, h, radius, 8, 0.6);
  shapes::RoundedRect(cr, x, y, w, h, radius);
  shapes::FillVertical(cr, y, y + h, palette::kNightLight.Darker(0.15), palette::kNight.Darker(0.4), alpha);
  cairo_new_path(cr);
  shapes::BrassFrame(cr, x, y, w, h, radius, 3);
}

// A button face with its label, as the game draws it when not chosen.
void Button(cairo_t* cr, const layout::Rect r, const char* label, const double size) {
  shapes::RoundedRect(cr, r.x, r.y, r.w, r.h, 9);
  shapes::FillVertical(cr, r.y, r.y + r.h, palette::kNightLight, palette::kNight.Darker(0.2), 0.95);
  shapes::Stroke(cr, 1.5, palette::kBrassDark);
  // Stroke keeps the path, and RoundedRect only adds to it. If it were not cleared here, the fill
  // of the next button would paint this face again, over its label.
  cairo_new_path(cr);
  lettering::DrawLine(cr, label, {double(r.x) + 4, double(r.y), double(r.w) - 8, double(r.h)}, Label(size));
}

// Centres the text in a box 400 wide and sets a four-pointed star 110 to each side, level with the
// middle of the 44 high box. The stars do not move with the text's width, so a much longer heading
// would run into them.
void Heading(cairo_t* cr, const char* text, const double centreX, const double y) {
  Style s = Label(30);
  s.fill = {255, 224, 140};
  s.outline = 2.4;
  s.letterSpacing = 6;
  lettering::DrawLine(cr, text, {centreX - 200, y, 400, 44}, s);
  shapes::Star(cr, centreX - 110, y + 22, 9, 3.5, 4);
  shapes::Star(cr, centreX + 110, y + 22, 9, 3.5, 4);
  palette::kBrass.Use(cr);
  cairo_fill(cr);
}

void MakeSettingsPanel(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  const layout::Rect panel = layout::kPanel;
  Panel(cr, panel.x, panel.y, panel.w, panel.h, 18, 0.96);
  Heading(cr, "設定", 400, panel.y + 22);
  for (int row = 0; row < layout::kRowCount; ++row) {
    const double y = layout::RowY(row);
    // The first row has no line above it. When y is whole, a pen of 1 centred on y - 0.5 covers
    // exactly one row of pixels instead of blurring over two.
    if (row > 0) {
      cairo_move_to(cr, panel.x + 24, y - 0.5);
      cairo_line_to(cr, panel.x + panel.w - 24, y - 0.5);
      shapes::Stroke(cr, 1, palette::kBrass, 0.25);
      cairo_new_path(cr);
    }
    Style label = Label(20);
    label.align = lettering::Align::Left;
    lettering::DrawLine(cr, kRowLabels[row], {double(layout::kLabelX), y, 204, double(layout::kRowHeight) - 4}, label);
    // A count of 0 marks a row without choices: it gets the mute button and skips the option loop.
    if (layout::kOptionCounts[row] == 0) {
      Button(cr, layout::Mute(row), "消音", 18);
      continue;
    }
    for (int i = 0; i < layout::kOptionCounts[row]; ++i) Button(cr, layout::Option(row, i), kOptionLabels[row][i], 18);
  }
  Button(cr, layout::kClose, "閉じる", 22);
  // The hint at the panel's foot is the game's: it speaks of the device the player uses.
  p.SavePngWithAlpha(ctx.Out("graphic/config/settings.png"));
}

void MakeHistoryPage(const Context& ctx) {
  Picture p(800, 600);
  cairo_t* cr = p.Cr();
  // 740 by 560 at (30, 20) leaves 30 free at both sides and 20 above and below, so the heading's
  // centre of 400 is also the panel's.
  Panel(cr, 30, 20, 740, 560, 18, 0.93);
  Heading(cr, "履歴", 400, 32);
  // The hint at the page's foot is the game's: it speaks of the device the player uses.
  p.SavePngWithAlpha(ctx.Out("graphic/config/history.png"));
}

// A small plate in the story's top right corner while skip or auto-advance runs.
void MakeMark(const Context& ctx, const char* text, const char* file) {
  Picture p(132, 36);
  cairo_t* cr = p.Cr();
  // Half of the outline's width of 2 falls outside the plate's edge; the inset of 1 keeps it
  // within the picture: 1 + 130 + 1 = 132 across and 1 + 34 + 1 = 36 down.
  shapes::RoundedRect(cr, 1, 1, 130, 34, 10);
  palette::kWine.Use(cr);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 2, palette::kBrass);
  cairo_new_path(cr);
  Style s = Label(18);
  s.fill = {255, 230, 160};
  lettering::DrawLine(cr, text, {6, 0, 120, 36}, s);
  p.SavePngWithAlpha(ctx.Out(file));
}

// The story's quick menu: small plates in the marks' wine and brass, one for each button.
void MakeQuickMenu(const Context& ctx) {
  // Label b is drawn at ButtonX(b). The assert compares only the count, so if the order of the
  // buttons changes in the layout, it must be changed here by hand.
  constexpr const char* kLabels[] = {"履歴", "スキップ", "オート", "設定"};
  static_assert(std::size(kLabels) == quickmenu::kButtonCount, "a label for each quick menu button");
  Picture p(quickmenu::kStripWidth, quickmenu::kButtonHeight);
  cairo_t* cr = p.Cr();
  for (int b = 0; b < quickmenu::kButtonCount; ++b) {
    const double x = quickmenu::ButtonX(b);
    shapes::RoundedRect(cr, x + 0.5, 0.5, quickmenu::kButtonWidth - 1, quickmenu::kButtonHeight - 1, 6);
    palette::kWine.Use(cr);
    cairo_fill_preserve(cr);
    shapes::Stroke(cr, 1.2, palette::kBrass);
    cairo_new_path(cr);
    Style s = Label(13);
    s.fill = {255, 230, 160};
    s.outline = 0;
    lettering::DrawLine(cr, kLabels[b], {x + 2, 0, quickmenu::kButtonWidth - 4.0, double(quickmenu::kButtonHeight)}, s);
  }
  p.SavePngWithAlpha(ctx.Out("graphic/config/quick.png"));
}

}  // namespace

// Draws straight onto the caller's context instead of adding a job, so the button becomes part of
// whatever picture the caller is making.
void DrawTitleSettingsButton(cairo_t* cr) {
  const layout::Rect r = layout::kTitleButton;
  shapes::DropShadow(cr, r.x, r.y, r.w, r.h, 10, 4, 0.6);
  shapes::RoundedRect(cr, r.x, r.y, r.w, r.h, 10);
  shapes::FillVertical(cr, r.y, r.y + r.h, palette::kNightLight, palette::kNight.Darker(0.2), 0.92);
  cairo_new_path(cr);
  shapes::BrassFrame(cr, r.x, r.y, r.w, r.h, 10, 2);
  // The star reaches at most to 18 + 7 = 25 and the text box starts at 30, which keeps them apart.
  // Dividing by 2.0 keeps the half pixel when the height is odd.
  shapes::Star(cr, r.x + 18, r.y + r.h / 2.0, 7, 2.8, 6);
  palette::kBrass.Use(cr);
  cairo_fill(cr);
  lettering::DrawLine(cr, "設定", {double(r.x) + 30, double(r.y), double(r.w) - 36, double(r.h)}, Label(19));
}

// Each job's name is also the path its maker hands to ctx.Out; for the two marks it is written
// twice and both must agree. The lambdas hold ctx by reference, so it has to outlive the jobs.
void AddSettingsJobs(const Context& ctx, JobList& jobs) {
  jobs.push_back({"graphic/config/settings.png", 4, [&ctx] { MakeSettingsPanel(ctx); }});
  jobs.push_back({"graphic/config/history.png", 3, [&ctx] { MakeHistoryPage(ctx); }});
  jobs.push_back({"graphic/config/skip.png", 1, [&ctx] { MakeMark(ctx, "スキップ中", "graphic/config/skip.png"); }});
  jobs.push_back({"graphic/config/quick.png", 1, [&ctx] { MakeQuickMenu(ctx); }});
  jobs.push_back({"graphic/config/auto.png", 1, [&ctx] { MakeMark(ctx, "オート", "graphic/config/auto.png"); }});
}
