/*
 * Paints the album's gallery pictures on a fixed canvas of 800 by 600 units. DrawPicture clips to
 * that canvas and picks a painter by page: heroine scenes for pages 1 and 2, then profiles,
 * places, card spreads and the group picture. Pages count from 1 and slots from 0, and cast ids
 * are slot + 1 because id 0 is the player. The count table and the page switch describe the same
 * layout and must be changed together.
 */
#include "Gallery.h"

#include "CardArt.h"
#include "Emblems.h"
#include "Figure.h"
#include "Lettering.h"
#include "Scenery.h"
#include "Rng.h"
#include "Shapes.h"

#include <cmath>
#include <string>

namespace gallery {
namespace {

// Entry counts per page, as the album's tables give them.
constexpr int kCounts[kPages][5] = {{5, 5, 6, 4, 5}, {10, 8, 8, 8, 4}, {1, 1, 1, 1, 1},
                                    {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}};

using lettering::Style;

// Each star takes its random values in a fixed order: place, radius, turn, opacity. Adding or
// reordering a draw shifts all later values and so changes the pictures.
void Sparkles(cairo_t* cr, Rng& rng, const Rgb colour, const int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.Range(0, 800), y = rng.Range(0, 600), r = rng.Range(3, 10);
    shapes::Star(cr, x, y, r, r * 0.25, 4, rng.Range(0, 0.8));
    colour.Use(cr, rng.Range(0.4, 0.9));
    cairo_fill(cr);
  }
}

// A reward scene: the heroine where her scene takes place, in a new mood each picture. The
// everyday scenes each have their own place and hour (the harbour at sunset, the market, the
// tea house, the library, the garden); the festival scenes are the lantern night, in the
// festival clothes their text describes.
void Heroine(cairo_t* cr, const Context& ctx, const int who, const int form, const int n) {
  // Here form tells the two scene pages apart, 0 for everyday and 1 for festival; it is not the
  // value stored in Pose::form. The id must be at least 1, since the tables below are indexed with
  // who - 1.
  const Character& c = ctx.cast.Get(who);
  static const Place kPlaces[] = {Place::Harbor, Place::Market, Place::TeaRoom, Place::Library, Place::Garden};
  static const TimeOfDay kTimes[] = {TimeOfDay::Evening, TimeOfDay::Day, TimeOfDay::Day, TimeOfDay::Evening, TimeOfDay::Day};
  static const Expression kMoods[] = {Expression::Smile, Expression::Surprised, Expression::Laugh, Expression::Smug,
                                      Expression::Sad, Expression::Neutral, Expression::Angry};
  ScenePlan scene;
  scene.place = form == 1 ? Place::Festival : kPlaces[(who - 1) % 5];
  scene.time = form == 1 ? TimeOfDay::Night : kTimes[(who - 1) % 5];
  // The name holds page kind, heroine and picture number, for example "gallery/1/3/0", so no two
  // pictures share a seed. The sparkles are seeded from the same name.
  scene.seed = "gallery/" + std::to_string(form) + "/" + std::to_string(who) + "/" + std::to_string(n);
  DrawScene(cr, scene, 800, 600);
  // Close-ups on every third picture; otherwise she stands off-centre.
  const bool close = n % 3 == 2;
  const double u = close ? 105 : 72;
  // Pictures 0, 1 and 2 put her at 520, at 290 and in a close-up at 400; picture 3 is back at 290.
  const double cx = close ? 400 : (n % 2 == 0 ? 520 : 290);
  const double cy = close ? 150 : 190;
  Rng rng = Rng::FromName(scene.seed);
  Pose pose;
  // Consecutive pictures step through the moods, and each heroine starts one mood later than the
  // one before. After seven pictures the moods repeat: heroine 1 is surprised in pictures 0 and 7.
  pose.expression = kMoods[(n + who) % 7];
  pose.form = form == 1 ? 2 : 0;  // the festival clothes, not the gown
  // The tilt grows with n % 3 and its side alternates: 0 for picture 0, -0.06 for picture 1, +0.12
  // for picture 2. Close-ups thus get the strongest tilt.
  pose.tilt = (n % 2 == 0 ? 1 : -1) * 0.06 * (n % 3);
  pose.blush = n % 4 == 3;
  DrawFigure(cr, c, pose, cx, cy, u);
  if (form == 1) Sparkles(cr, rng, {255, 236, 170}, 40);
  // A soft vignette frames every scene.
  cairo_pattern_t* v = cairo_pattern_create_radial(400, 300, 250, 400, 300, 520);
  AddStop(v, 0, palette::kShadow, 0.0);
  AddStop(v, 1, palette::kShadow, 0.55);
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_pattern_destroy(v);
}

// The text box is inset by 20 units on each side of the panel, and DrawLine shrinks a text too
// wide for it.
void Caption(cairo_t* cr, const std::string& text, const double y) {
  shapes::RoundedRect(cr, 40, y, 720, 56, 14);
  palette::kNight.Use(cr, 0.75);
  cairo_fill(cr);
  Style s;
  s.size = 28;
  s.bold = true;
  s.fill = palette::kIvory;
  s.outline = 1.5;
  s.outlineColour = palette::kShadow;
  lettering::DrawLine(cr, text, {60, y, 680, 56}, s);
}

void Profile(cairo_t* cr, const Context& ctx, const int who) {
  const Character& c = ctx.cast.Get(who);
  shapes::RadialLight(cr, 0, 0, 800, 600, 260, 240, 620, c.colour.Lighter(0.45), c.colour.Darker(0.6));
  shapes::Lattice(cr, 0, 0, 800, 600, 24, c.colour.Lighter(0.6), 0.08);
  for (int i = 0; i < 6; ++i)
    emblems::DrawEmblem(cr, c.emblem, 80 + i * 130, 560 - (i % 2) * 30, 26, c.colour.Lighter(0.25), c.colour.Darker(0.2));
  // Only the expression is given, so the other pose fields keep their defaults: everyday clothes,
  // no prop and no tilt. At this size the body reaches about 156 units to each side of 250 and
  // stays clear of the panel that starts at 470.
  DrawFigure(cr, c, {Expression::Smile}, 250, 120, 82);
  shapes::RoundedRect(cr, 470, 150, 300, 260, 16);
  palette::kNight.Use(cr, 0.8);
  cairo_fill(cr);
  shapes::BrassFrame(cr, 470, 150, 300, 260, 16, 3);
  emblems::DrawEmblem(cr, c.emblem, 620, 220, 40, palette::kBrass, palette::kBrassDark.Darker(0.3));
  Style name;
  name.size = 48;
  name.bold = true;
  name.fill = palette::kIvory;
  name.outline = 2;
  name.outlineColour = c.colour.Darker(0.7);
  lettering::DrawLine(cr, c.name, {480, 262, 280, 70}, name);
  // Copies the name's style, so the key line stays bold; size, colour, face and outline are then
  // replaced.
  Style key = name;
  key.size = 22;
  key.fill = palette::kBrass;
  key.face = lettering::kDisplayFace;
  key.outline = 0;
  lettering::DrawLine(cr, c.key, {480, 330, 280, 40}, key);
}

// The slot indexes three parallel tables and must be 0 to 4; a new place needs an entry in each.
void Places(cairo_t* cr, const int slot) {
  static const Place kPlaces[] = {Place::Hall, Place::Street, Place::Room, Place::Garden, Place::Sky};
  static const TimeOfDay kTimes[] = {TimeOfDay::Night, TimeOfDay::Night, TimeOfDay::Evening, TimeOfDay::Day,
                                     TimeOfDay::Evening};
  static const char* const kNames[] = {"カードハウスの大広間", "夜のヴェルモラ", "宿の一室", "昼下がりの庭園", "夕暮れの屋根の上"};
  DrawScene(cr, {kPlaces[slot], kTimes[slot], "places/" + std::to_string(slot)}, 800, 600);
  Caption(cr, kNames[slot], 520);
}

void CardSpread(cairo_t* cr, const Context& ctx, const int slot) {
  // Indices into ctx.cards, which must therefore hold at least 16 entries. Each index from 0 to 15
  // appears in exactly one group.
  static const std::vector<int> kGroups[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 11, 14}, {8, 9, 10}, {12, 13, 15}};
  static const char* const kNames[] = {"資源カード", "勝利点カード", "アクションカード", "特殊なアクション", "妨害カード"};
  DrawScene(cr, {Place::Table, TimeOfDay::Night, "cards/" + std::to_string(slot)}, 800, 600);
  cairo_rectangle(cr, 0, 0, 800, 600);
  (slot == 4 ? palette::kObstruction.Darker(0.6) : palette::kShadow).Use(cr, 0.45);
  cairo_fill(cr);
  const auto& ids = kGroups[slot];
  const double n = static_cast<double>(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Centres the fan for any group size: three cards get offsets -1, 0, 1 and four get -1.5 to
    // 1.5. The outermost of four sits 225 units from the middle, 27 lower and turned by 0.21
    // radians. Cards are 200 wide but 150 apart, so each overlaps the one before.
    const double offset = i - (n - 1) / 2;
    cairo_save(cr);
    cairo_translate(cr, 400 + offset * 150, 300 + std::fabs(offset) * 18);
    cairo_rotate(cr, offset * 0.14);
    shapes::DropShadow(cr, -100, -160, 200, 320, 14, 12, 0.7);
    cardart::DrawLarge(cr, ctx.cards[static_cast<std::size_t>(ids[i])], -100, -160, 0.8);
    cairo_restore(cr);
  }
  Caption(cr, kNames[slot], 526);
}

void Group(cairo_t* cr, const Context& ctx) {
  DrawScene(cr, {Place::Hall, TimeOfDay::Night, "group"}, 800, 600);
  static const double kX[] = {130, 265, 400, 535, 670};
  static const double kY[] = {230, 200, 180, 200, 230};
  static const Expression kMoods[] = {Expression::Smug, Expression::Smile, Expression::Laugh, Expression::Smile, Expression::Smug};
  // Draws the outer figures first and the middle one last, so the centre overlaps its neighbours.
  // At u = 50 a body is about 190 wide while the figures stand 135 apart.
  for (const int i : {0, 4, 1, 3, 2}) DrawFigure(cr, ctx.cast.Get(i + 1), {kMoods[i]}, kX[i], kY[i], 50);
  Caption(cr, "ヴェルモラのカードハウスへようこそ", 40);
}

}  // namespace

// Zero in the table marks an unused slot, so the last page has one entry. The page is not checked
// and must be 1 to 6.
int EntryCount(const int page) {
  int n = 0;
  for (const int c : kCounts[page - 1]) n += c > 0;
  return n;
}

int PictureCount(const int page, const int slot) { return kCounts[page - 1][slot]; }

// The save and restore pair keeps the clip and any changed drawing state away from the caller, who
// may have scaled the context. The picture number n matters only on pages 1 and 2, and the group
// page ignores the slot too.
void DrawPicture(cairo_t* cr, const Context& ctx, const int page, const int slot, const int n) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 600);
  cairo_clip(cr);
  switch (page) {
    case 1: Heroine(cr, ctx, slot + 1, 0, n); break;
    case 2: Heroine(cr, ctx, slot + 1, 1, n); break;
    case 3: Profile(cr, ctx, slot + 1); break;
    case 4: Places(cr, slot); break;
    case 5: CardSpread(cr, ctx, slot); break;
    default: Group(cr, ctx); break;
  }
  cairo_restore(cr);
}

}  // namespace gallery
