// Reading a pose from a description, and the things a figure can hold.
#include "FigureParts.h"

#include "Emblems.h"
#include "Shapes.h"

#include <cmath>

#include <string>

namespace figure {

// Sizes and positions follow the head radius u. The lantern, book and jar hang around a chest
// point 3.4 u below the head's centre, while the flower crown is placed around the head itself.
void HeldProp(cairo_t* cr, const Character& who, const Pose& pose, const double cx, const double cy, const double u) {
  const double pen = std::fmax(1, 0.05 * u);
  const double chest = cy + 3.4 * u;
  switch (pose.prop) {
    case Prop::None: return;
    case Prop::Lantern: {
      const double x = cx + 1.3 * u, y = chest + 0.6 * u;
      cairo_new_path(cr);
      // The cord ends 0.55 u above the lantern's centre, which is the ellipse's vertical radius,
      // so it meets the top of the lantern exactly.
      cairo_move_to(cr, x, y - 1.0 * u);
      cairo_line_to(cr, x, y - 0.55 * u);
      Rgb{90, 60, 40}.Use(cr);
      cairo_set_line_width(cr, pen);
      cairo_stroke(cr);
      // The glow keeps one colour and fades only its opacity to zero at 1.2 u, so no rim shows. It
      // is painted before the lantern's body, which would otherwise be tinted by it.
      cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, 1.2 * u);
      AddStop(glow, 0, {255, 190, 100}, 0.5);
      AddStop(glow, 1, {255, 190, 100}, 0.0);
      cairo_arc(cr, x, y, 1.2 * u, 0, 2 * M_PI);
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, 0.45 * u, 0.55 * u);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // Restoring before Outline keeps the pen evenly wide; the stretched ellipse survives because
      // cairo does not save the path with the state.
      cairo_restore(cr);
      Outline(cr, {250, 110, 80}, {120, 40, 30}, pen);
      emblems::DrawEmblem(cr, who.emblem, x, y, 0.25 * u, {255, 230, 150}, {120, 40, 30});
      return;
    }
    case Prop::Book:
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, chest);
      cairo_rotate(cr, -0.15);
      cairo_rectangle(cr, -0.7 * u, -0.5 * u, 1.4 * u, 1.0 * u);
      // Only the cover is turned, by 0.15 radians. The stars below are placed in upright
      // coordinates and alternate between 0.2 u above and 0.1 u below the chest point.
      cairo_restore(cr);
      Outline(cr, {40, 50, 110}, {20, 24, 60}, pen);
      for (int i = 0; i < 5; ++i) {
        shapes::Star(cr, cx - 0.4 * u + i * 0.2 * u, chest - 0.2 * u + (i % 2) * 0.3 * u, 0.09 * u, 0.04 * u, 4);
        Rgb{250, 240, 200}.Use(cr);
        cairo_fill(cr);
      }
      return;
    case Prop::Jar:
      cairo_new_path(cr);
      shapes::RoundedRect(cr, cx - 0.55 * u, chest - 0.6 * u, 1.1 * u, 1.2 * u, 0.3 * u);
      Outline(cr, {230, 240, 250}, {120, 130, 150}, pen);
      for (int i = 0; i < 7; ++i) {
        // Fills the jar from the bottom in rows of three: i % 3 picks the column and i / 3 the
        // row. The seventh ball, i = 6, lands alone at the left of the third row.
        cairo_arc(cr, cx - 0.3 * u + (i % 3) * 0.3 * u, chest + 0.3 * u - (i / 3) * 0.28 * u, 0.12 * u, 0, 2 * M_PI);
        Rgb{246, 200, 70}.Use(cr);
        cairo_fill(cr);
      }
      return;
    case Prop::FlowerCrown:
      for (int i = 0; i < 7; ++i) {
        // Spreads seven flowers over the upper arc of the head. Since y points down, angles
        // between pi and 2 pi lie above the centre: i = 0 gives 1.1 pi at the left, i = 3 gives
        // 1.5 pi at the very top and i = 6 gives 1.9 pi at the right.
        const double a = M_PI * (1.1 + 0.8 * i / 6.0);
        emblems::DrawPictogram(cr, emblems::Pictogram::Flower, cx + std::cos(a) * 0.95 * u,
                               cy - 0.15 * u + std::sin(a) * 0.95 * u, 0.22 * u, who.colour, {110, 60, 60});
      }
      return;
  }
}

}  // namespace figure

// The first table entry found anywhere in the text wins, whatever the order of words in the text.
// Longer phrases must therefore stand before the shorter ones they contain: "big grin" before
// "grin", "大笑" before "笑". A text with both "smile" and "sad" gives Smile. Matching is by
// substring and case-sensitive, so stems such as "surpris" catch several endings.
Expression ExpressionFromText(const std::string& text) {
  struct Word { const char* word; Expression e; };
  static const Word kWords[] = {
      {"big grin", Expression::Laugh}, {"playful", Expression::Laugh}, {"sly", Expression::Smug},
      {"mischiev", Expression::Smug}, {"sleepy", Expression::Smug}, {"polite", Expression::Smile},
      {"gentle", Expression::Smile}, {"shy", Expression::Smile}, {"grin", Expression::Smile},
      {"laugh", Expression::Laugh}, {"大笑", Expression::Laugh}, {"joy", Expression::Laugh},
      {"smug", Expression::Smug}, {"不敵", Expression::Smug}, {"得意", Expression::Smug}, {"にやり", Expression::Smug},
      {"smile", Expression::Smile}, {"happy", Expression::Smile}, {"笑", Expression::Smile}, {"喜", Expression::Smile},
      {"angry", Expression::Angry}, {"怒", Expression::Angry}, {"悔", Expression::Angry},
      {"surpris", Expression::Surprised}, {"驚", Expression::Surprised}, {"shock", Expression::Surprised},
      {"sad", Expression::Sad}, {"泣", Expression::Sad}, {"悲", Expression::Sad}, {"cry", Expression::Sad}, {"困", Expression::Sad},
  };
  for (const Word& w : kWords)
    if (text.find(w.word) != std::string::npos) return w.e;
  return Expression::Neutral;
}

Pose PoseFromText(const std::string& raw) {
  // "lantern festival" names the occasion, not something she holds.
  std::string text = raw;
  // Each replacement shortens the text, so the search ends. The word "festival" is left in place
  // because the clothes are chosen from it further down.
  for (const char* occasion : {"lantern-festival", "lantern festival"})
    for (auto at = text.find(occasion); at != std::string::npos; at = text.find(occasion))
      text.replace(at, std::string(occasion).size(), "festival");
  Pose pose;
  pose.expression = ExpressionFromText(text);
  pose.blush = text.find("shy") != std::string::npos || text.find("照") != std::string::npos;
  if (text.find("_fes") != std::string::npos || text.find("festival") != std::string::npos ||
      text.find("costume") != std::string::npos || text.find("祭") != std::string::npos)
    pose.form = 2;
  // Tested after the festival words so that it overrides them: a text naming both a gown and a
  // festival gives form 1.
  if (text.find("gown") != std::string::npos || text.find("transform") != std::string::npos ||
      text.find("変身") != std::string::npos)
    pose.form = 1;
  struct Held { const char* word; Prop prop; };
  static const Held kHeld[] = {{"lantern", Prop::Lantern}, {"book", Prop::Book}, {"jar", Prop::Jar}, {"crown of", Prop::FlowerCrown}, {"flower crown", Prop::FlowerCrown},
                               {"提灯", Prop::Lantern}, {"本", Prop::Book}};
  // Only one prop can be held, and the table's order decides: a text with both a lantern and a
  // book gives the lantern.
  for (const Held& h : kHeld)
    if (text.find(h.word) != std::string::npos) {
      pose.prop = h.prop;
      break;
    }
  return pose;
}
