/*
 * Paints playing cards with cairo: a small face, a large version and a back, along with the coin,
 * colours, labels and rules text they need. Both fronts follow the same path: KindOf picks the
 * family, KindColour tints the frame, PictogramOf chooses the emblem and its count, and
 * ActionStats turns nonzero numbers into icon entries, which RulesText also uses when a card has
 * no text. The three card painters work in fixed design units, scale the context to the target and
 * restore it at the end. Layers go from back to front, so call order decides what stays visible.
 */
#include "CardArt.h"

#include "Lettering.h"
#include "Palette.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace cardart {
namespace {

// "+N", or plain "N" without the sign. Appended piece by piece: a literal put in front of a
// temporary makes GCC 12's optimiser report a false overlap (-Wrestrict) in Release builds.
std::string Signed(const int value, const bool plus = true) {
  std::string text = plus ? "+" : "";
  text += std::to_string(value);
  return text;
}

using lettering::Box;
using lettering::Style;

// The smallest name on a small face that still reads at table size.
constexpr double kMinNameSize = 9.2;

// The word pointer is not owned; ActionStats points it at string literals, which last for the
// whole run.
struct Stat {
  emblems::Pictogram icon;
  int value;
  const char* word;  // what the number gives, UTF-8
};

// The numbers an action card adds when played, in the order a player reads them.
std::vector<Stat> ActionStats(const CardInfo& c) {
  // Zero values are left out, so the list holds between zero and four entries. Its order also sets
  // the order of the icons and of the sentences in RulesText.
  std::vector<Stat> stats;
  if (c.draw) stats.push_back({emblems::Pictogram::Cards, c.draw, "カード"});
  if (c.actions) stats.push_back({emblems::Pictogram::Bolt, c.actions, "アクション"});
  if (c.buys) stats.push_back({emblems::Pictogram::Bag, c.buys, "購入"});
  if (c.resource) stats.push_back({emblems::Pictogram::Drop, c.resource, "資源"});
  return stats;
}

// Shared by both card fronts. The clip confines the light and the rays to the art window, and the
// final restore lifts it again.
void FaceArtBackground(cairo_t* cr, const CardInfo& card, const double x, const double y, const double w,
                       const double h) {
  const Rgb base = KindColour(KindOf(card));
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  shapes::RadialLight(cr, x, y, w, h, x + w / 2, y + h * 0.45, std::fmax(w, h) * 0.75,
                      base.Lighter(0.75), base.Lighter(0.2));
  // Sun rays behind the pictogram, one ray per 15 degrees.
  cairo_new_path(cr);
  // Stepping by two leaves a gap as wide as each ray: i = 2 covers 30 to 45 degrees, and the next
  // ray starts at 60. The rays reach a full window width from the centre, and the clip trims them.
  for (int i = 0; i < 24; i += 2) {
    const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
    cairo_move_to(cr, x + w / 2, y + h * 0.5);
    cairo_line_to(cr, x + w / 2 + std::cos(a0) * w, y + h * 0.5 + std::sin(a0) * w);
    cairo_line_to(cr, x + w / 2 + std::cos(a1) * w, y + h * 0.5 + std::sin(a1) * w);
    cairo_close_path(cr);
  }
  Rgb{255, 255, 255}.Use(cr, 0.16);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// Action leaves the switch and shares the final return with any value outside the enum. Without a
// default label, compilers can warn when a new kind is not handled here.
Rgb KindColour(const CardKind kind) {
  switch (kind) {
    case CardKind::Resource: return palette::kResource;
    case CardKind::Victory: return palette::kVictory;
    case CardKind::Obstruction: return palette::kObstruction;
    case CardKind::Action: break;
  }
  return palette::kAction;
}

const char* KindLabel(const CardKind kind) {
  switch (kind) {
    case CardKind::Resource: return "資源";
    case CardKind::Victory: return "勝利点";
    case CardKind::Obstruction: return "妨害";
    case CardKind::Action: break;
  }
  return "アクション";
}

// Checks go from specific to general: id, then kind, then the numbers. The count is set to 1
// first, so every early return leaves it valid.
emblems::Pictogram PictogramOf(const CardInfo& card, int& count) {
  using P = emblems::Pictogram;
  count = 1;
  // The cards with effects of their own (fixed by id) get a picture of that effect.
  switch (card.id) {
    case 8: return P::Wind;
    case 9: return P::Recycle;
    case 10: return P::Cauldron;
    case 12: return P::Rain;
    case 13: return P::Fairy;
    case 15: return P::Cat;
    default: break;
  }
  switch (KindOf(card)) {
    case CardKind::Resource:
      // One to three drops are shown: a resource of 5 gives three, and 0 still gives one.
      count = std::clamp(card.resource, 1, 3);
      return P::Drop;
    case CardKind::Victory:
      // Victory 1 or less gives the flower, 2 or 3 the basket, and 4 or more the wreath.
      return card.victory <= 1 ? P::Flower : card.victory <= 3 ? P::Basket : P::Wreath;
    default: break;
  }
  // The first match wins, so the order matters: draw 3 with actions 2 is a book, and draw 2 with
  // buys 1 is a bag rather than a star.
  if (card.draw >= 3) return P::Book;
  if (card.actions >= 2) return P::Bolt;
  if (card.buys >= 1) return P::Bag;
  if (card.draw >= 2) return P::Star;
  count = std::max(1, card.draw);
  return P::Cards;
}

std::string RulesText(const CardInfo& card) {
  if (!card.text.empty()) return card.text;
  switch (KindOf(card)) {
    case CardKind::Resource: return "手札にあるとき資源+" + std::to_string(card.resource) + "。";
    case CardKind::Victory: return "勝利点" + std::to_string(card.victory) + "。";
    default: break;
  }
  // Actions and obstructions get one sentence per nonzero number. Draw 2 with actions 1 gives
  // "カードを2枚引く。アクション+1。"; a card without such numbers gives an empty string.
  std::string text;
  for (const Stat& s : ActionStats(card)) {
    text += (s.icon == emblems::Pictogram::Cards ? std::string("カードを") + std::to_string(s.value) + "枚引く。"
                                                 : std::string(s.word) + "+" + std::to_string(s.value) + "。");
  }
  return text;
}

// Every measure derives from r, so one routine serves the small face (r 9) and the large card (r
// 23).
void CostCoin(cairo_t* cr, const double cx, const double cy, const double r, const int cost) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // A pale face and a thin dark rim: the figure is dark ink on light gold, the most contrast the
  // coin's colours give, whatever the card's own colour around it.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
  AddStop(p, 0, {255, 246, 204});
  AddStop(p, 0.75, {240, 206, 120});
  AddStop(p, 1, palette::kBrass);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the one created
  // here.
  cairo_pattern_destroy(p);
  // The rim scales with the coin but never gets thinner than 1 unit: r 9 gives 1.08.
  shapes::Stroke(cr, std::fmax(1, r * 0.12), {96, 62, 20});
  cairo_new_path(cr);
  Style s;
  s.size = r * 1.6;
  s.bold = true;
  s.fill = palette::kInk;
  s.face = lettering::kFigureFace;
  // Two figures shrink to stay inside the rim.
  lettering::DrawFigure(cr, std::to_string(cost), cx, cy, r * 1.5, s);
  cairo_restore(cr);
}

// Everything below is laid out on a 54 x 86 grid. The axes scale separately, so a target of other
// proportions stretches the card.
void DrawFace(cairo_t* cr, const CardInfo& card, const double x, const double y, const double w,
              const double h) {
  const Rgb frame = KindColour(KindOf(card));
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 54.0, h / 86.0);
  // The frame in the kind's colour, then ivory stock inside.
  shapes::RoundedRect(cr, 0.5, 0.5, 53, 85, 5);
  shapes::FillVertical(cr, 0, 86, frame.Lighter(0.25), frame.Darker(0.25));
  shapes::Stroke(cr, 1, frame.Darker(0.6));
  cairo_new_path(cr);
  // Name across the top band; a name too long to stay legible on one line takes two, and the
  // band grows into the picture to hold them.
  Style name;
  name.size = 10;
  name.bold = true;
  name.fill = palette::kIvory;
  name.outline = 1.2;
  name.outlineColour = frame.Darker(0.6);
  // The width measured at size 10, plus the outline on both sides, is scaled to the smallest
  // allowed size and compared with the 50-unit band. A measured width of 51 gives about 49.1 and
  // keeps one line; 52 gives about 50.05 and takes two.
  const bool twoLines = (lettering::MeasureWidth(cr, card.name, name) + 2 * name.outline) * kMinNameSize / name.size > 50;
  // The extra 7 units lower the top of the ivory panel and of the art, while their heights shrink
  // equally. Their bottoms stay at 83 and 54, so the numbers below need not move.
  const double grow = twoLines ? 7 : 0;
  shapes::RoundedRect(cr, 3, 15 + grow, 48, 68 - grow, 3);
  palette::kIvory.Use(cr);
  cairo_fill(cr);
  if (twoLines) name.size = 9.5;
  lettering::DrawName(cr, card.name, {2, 1, 50, 14 + grow}, name, kMinNameSize, "face/" + std::to_string(card.id));
  FaceArtBackground(cr, card, 4, 16 + grow, 46, 38 - grow);
  int count = 1;
  const emblems::Pictogram picture = PictogramOf(card, count);
  // With a two-line name the emblem moves down 3.5 and its size drops from 14 to about 11.7 to
  // suit the shorter window.
  emblems::DrawPictogram(cr, picture, 28, 36 + grow / 2, 14 - grow / 3, frame.Lighter(0.15), frame.Darker(0.65), count);
  CostCoin(cr, 11, 25 + grow, 9, card.cost);
  // What it gives, as icons with numbers.
  Style num;
  num.size = 10;
  num.bold = true;
  num.fill = palette::kInk;
  num.face = lettering::kFixedFace;
  num.align = lettering::Align::Left;
  const CardKind kind = KindOf(card);
  if (kind == CardKind::Resource || kind == CardKind::Victory) {
    const bool res = kind == CardKind::Resource;
    const int value = res ? card.resource : card.victory;
    if (res) emblems::DrawPictogram(cr, emblems::Pictogram::Drop, 17, 68.5, 8, palette::kResource, palette::kInk, std::clamp(card.resource, 1, 3));
    else {
      shapes::Star(cr, 17, 69, 8, 3.6, 5);
      palette::kVictory.Use(cr);
      cairo_fill_preserve(cr);
      shapes::Stroke(cr, 1, palette::kInk);
      cairo_new_path(cr);
    }
    num.size = 15;
    // Resources read as a gain, such as "+2", whereas victory points are shown as a plain "2".
    lettering::DrawLine(cr, Signed(value, res), {27, 59, 24, 20}, num);
  } else {
    const auto stats = ActionStats(card);
    // Fills a grid of two columns and two rows; the integer division picks the row. Entry 3 lands
    // at (29, 70).
    for (std::size_t i = 0; i < stats.size() && i < 4; ++i) {
      const double cx = 5 + (i % 2) * 24, cy = 57 + (i / 2) * 13;
      emblems::DrawPictogram(cr, stats[i].icon, cx + 5, cy + 6, 4.8, frame.Lighter(0.2), palette::kInk);
      lettering::DrawLine(cr, Signed(stats[i].value), {cx + 10.5, cy, 14, 12}, num);
    }
    if (stats.empty() || card.id == 8 || card.id == 9 || card.id == 10 || card.obstruction) {
      // Effects of their own get a mark so the small face says "read me".
      shapes::Star(cr, 46, stats.size() > 2 ? 19 : 76, 4, 1.8, 4);
      frame.Darker(0.2).Use(cr);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// Lays the card out on a 250 x 400 grid with one scale for both axes, so proportions hold. The
// cut-in's 0.576 gives about 144 x 230.
void DrawLarge(cairo_t* cr, const CardInfo& card, const double x, const double y, const double scale) {
  const CardKind kind = KindOf(card);
  const Rgb frame = KindColour(kind);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  shapes::RoundedRect(cr, 1, 1, 248, 398, 16);
  shapes::FillVertical(cr, 0, 400, frame.Lighter(0.3), frame.Darker(0.3));
  shapes::Stroke(cr, 2, frame.Darker(0.65));
  cairo_new_path(cr);
  shapes::RoundedRect(cr, 5, 5, 240, 390, 13);
  shapes::Stroke(cr, 1.2, frame.Lighter(0.6), 0.8);
  cairo_new_path(cr);
  // Name plate.
  Style name;
  name.size = 26;
  name.bold = true;
  name.fill = palette::kIvory;
  name.outline = 2.2;
  name.outlineColour = frame.Darker(0.65);
  name.shadow = 2;
  // The box starts at x 60 because the cost coin reaches to x 57.
  lettering::DrawLine(cr, card.name, {60, 10, 180, 44}, name);
  // Art window.
  shapes::RoundedRect(cr, 14, 58, 222, 148, 8);
  palette::kIvory.Use(cr);
  cairo_fill(cr);
  FaceArtBackground(cr, card, 16, 60, 218, 144);
  shapes::Lattice(cr, 16, 60, 218, 144, 18, frame.Darker(0.2), 0.12);
  int count = 1;
  const emblems::Pictogram picture = PictogramOf(card, count);
  emblems::DrawPictogram(cr, picture, 125, 134, 52, frame.Lighter(0.15), frame.Darker(0.65), count);
  // The window outline is built again because the earlier fill consumed it. It is stroked after
  // the art and lattice, which would otherwise paint over its inner edge.
  shapes::RoundedRect(cr, 14, 58, 222, 148, 8);
  shapes::Stroke(cr, 2.5, frame.Darker(0.5));
  cairo_new_path(cr);
  CostCoin(cr, 34, 32, 23, card.cost);
  // Kind label tucked into the art's corner.
  Style tag;
  tag.size = 13;
  tag.bold = true;
  tag.fill = palette::kIvory;
  // Adds 9 units of padding at each end. The right edge stays at 230 and the tag grows leftwards:
  // a text width of 26 gives a tag of 44 starting at x 186.
  const double tagW = lettering::MeasureWidth(cr, KindLabel(kind), tag) + 18;
  shapes::RoundedRect(cr, 230 - tagW, 186, tagW, 22, 11);
  frame.Darker(0.35).Use(cr);
  cairo_fill(cr);
  lettering::DrawLine(cr, KindLabel(kind), {230 - tagW, 186, tagW, 22}, tag);
  // Big numbers row.
  Style num;
  num.size = 24;
  num.bold = true;
  num.fill = palette::kInk;
  num.face = lettering::kFixedFace;
  num.align = lettering::Align::Left;
  // Copied from num to inherit its weight, ink and left alignment; only size and face differ.
  Style word = num;
  word.size = 12;
  word.face = lettering::kFace;
  if (kind == CardKind::Resource || kind == CardKind::Victory) {
    const bool res = kind == CardKind::Resource;
    if (res) emblems::DrawPictogram(cr, emblems::Pictogram::Drop, 70, 232, 17, palette::kResource, palette::kInk, std::clamp(card.resource, 1, 3));
    else {
      shapes::Star(cr, 70, 233, 17, 7.5, 5);
      palette::kVictory.Use(cr);
      cairo_fill_preserve(cr);
      shapes::Stroke(cr, 1.5, palette::kInk);
      cairo_new_path(cr);
    }
    lettering::DrawLine(cr, Signed(res ? card.resource : card.victory, res), {92, 214, 60, 38}, num);
    lettering::DrawLine(cr, res ? "資源" : "勝利点", {140, 214, 80, 38}, word);
  } else {
    const auto stats = ActionStats(card);
    // The entries share 220 units equally: two get 110 each and start at x 15 and 125. The zero
    // case avoids dividing by an empty count, and the loop then does nothing.
    const double cellW = stats.empty() ? 0 : 220.0 / stats.size();
    for (std::size_t i = 0; i < stats.size(); ++i) {
      const double cx = 15 + i * cellW;
      emblems::DrawPictogram(cr, stats[i].icon, cx + 15, 232, 12, frame.Lighter(0.2), palette::kInk);
      Style n = num;
      n.size = 20;
      lettering::DrawLine(cr, Signed(stats[i].value), {cx + 29, 218, cellW - 30, 28}, n);
    }
  }
  // Rules text on parchment.
  shapes::RoundedRect(cr, 16, 256, 218, 124, 8);
  palette::kParchment.Use(cr);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 1.2, frame.Darker(0.4));
  cairo_new_path(cr);
  Style rules;
  rules.size = 16;
  rules.fill = palette::kInk;
  rules.align = lettering::Align::Left;
  lettering::DrawWrapped(cr, RulesText(card), {26, 266, 198, 106}, rules, 1.25, "rules/" + std::to_string(card.id));
  cairo_restore(cr);
}

// Uses the same grid and outer outline as DrawFace, so front and back match when drawn at the same
// size.
void DrawBack(cairo_t* cr, const double x, const double y, const double w, const double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 54.0, h / 86.0);
  shapes::RoundedRect(cr, 0.5, 0.5, 53, 85, 5);
  shapes::FillVertical(cr, 0, 86, palette::kNightLight, palette::kNight);
  shapes::Stroke(cr, 1, palette::kBrassDark);
  cairo_new_path(cr);
  shapes::Lattice(cr, 4, 4, 46, 78, 7, palette::kBrass, 0.35);
  shapes::RoundedRect(cr, 3.5, 3.5, 47, 79, 3);
  shapes::Stroke(cr, 1, palette::kBrass);
  cairo_new_path(cr);
  cairo_arc(cr, 27, 43, 14, 0, 2 * M_PI);
  palette::kWine.Use(cr);
  cairo_fill_preserve(cr);
  shapes::Stroke(cr, 1.5, palette::kBrass);
  cairo_new_path(cr);
  shapes::Star(cr, 27, 43, 10, 4, 8);
  palette::kBrass.Use(cr);
  // Filling also clears the star's path, so the centre dot below starts a new one.
  cairo_fill(cr);
  cairo_arc(cr, 27, 43, 3, 0, 2 * M_PI);
  palette::kIvory.Use(cr);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace cardart
