#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

// The lettering style of the game: one proportional Japanese face, ivory or ink fills,
// and a darker outline for anything that stands on a busy background.
namespace lettering {

inline constexpr const char* kFace = "IPAPGothic";
inline constexpr const char* kFixedFace = "IPAGothic";
inline constexpr const char* kDisplayFace = "DejaVu Serif";
// Figures that must read at a glance when small (costs): open, wide shapes, no 8 taken for a B.
inline constexpr const char* kFigureFace = "DejaVu Sans";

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
// Draws a short figure with its ink (not its line box) centred on (cx, cy), shrinking the size
// until the ink is no wider than maxWidth; under no scale the ink starts on whole pixels, so
// small figures stay sharp.
void DrawFigure(cairo_t* cr, std::string_view text, double cx, double cy, double maxWidth, Style style);
// Draws text wrapped inside box by the Japanese line-break rules (BreakLines), top-aligned,
// shrinking the size until every line fits the height; returns the height used. The lines set
// go to the record under what.
double DrawWrapped(cairo_t* cr, std::string_view text, Box box, Style style, double lineSpacing = 1.15,
                   const std::string& what = "");
// Draws a name in box: on one line when it fits at minSize or more, otherwise on two lines
// split where a word most likely ends. Returns the number of lines; the lines go to the record.
int DrawName(cairo_t* cr, std::string_view text, Box box, Style style, double minSize, const std::string& what);
// Whether a line may end between the code points before and after (UTF-8 each): no line
// starts with closing punctuation or a small kana, none ends with an opening bracket, and a
// number stays with what follows it ("4位", "+2").
bool MayBreakBetween(std::string_view before, std::string_view after);
// Splits text (UTF-8) into lines no wider than width at the style's size, breaking only where
// MayBreakBetween allows; a piece that cannot be broken and is too wide gets a line of its own.
std::vector<std::string> BreakLines(cairo_t* cr, std::string_view text, double width, const Style& style);
// Writes every recorded line, sorted, one "what<TAB>size<TAB>line number<TAB>line" a line,
// so the media check can hold the lettering to its rules.
void WriteRecord(const std::string& path);
// Width of one line of text at the style's size.
double MeasureWidth(cairo_t* cr, std::string_view text, const Style& style);

}  // namespace lettering
