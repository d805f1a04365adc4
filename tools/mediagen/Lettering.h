#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string_view>

// The lettering style of the game: one proportional Japanese face, ivory or ink fills,
// and a darker outline for anything that stands on a busy background.
namespace lettering {

inline constexpr const char* kFace = "IPAPGothic";
inline constexpr const char* kFixedFace = "IPAGothic";
inline constexpr const char* kDisplayFace = "DejaVu Serif";

enum class Align { Left, Centre, Right };

struct Style {
  double size = 16;                  // pixel height of the em
  Rgb fill{246, 238, 218};
  double outline = 0;                // pen width of the outline; 0 draws none
  Rgb outlineColour{42, 30, 52};
  bool bold = false;
  Align align = Align::Centre;
  const char* face = kFace;
  double shadow = 0;                 // offset of a soft drop shadow; 0 draws none
  double letterSpacing = 0;          // extra pixels between characters
};

struct Box {
  double x, y, w, h;
};

// Draws one line of text centred vertically in box, shrinking the size until it fits the width.
void DrawLine(cairo_t* cr, std::string_view text, Box box, Style style);
// Draws text wrapped inside box (breaking anywhere, as Japanese text does), top-aligned,
// shrinking the size until every line fits the height; returns the height used.
double DrawWrapped(cairo_t* cr, std::string_view text, Box box, Style style, double lineSpacing = 1.15);
// Width of one line of text at the style's size.
double MeasureWidth(cairo_t* cr, std::string_view text, const Style& style);

}  // namespace lettering
