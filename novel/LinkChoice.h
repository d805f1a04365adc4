// A clickable choice made of message text: where it jumps, the laid-out characters that make
// its hit areas, and its pulsing highlight.
#pragma once

#include <string>
#include <vector>

#include "novel/Glyph.h"
#include "novel/TextLine.h"

class LinkChoice {
 public:
  LinkChoice(std::string target, std::string storage);

  // Adds the area of a glyph just placed on line; both are read live until ForgetGlyph.
  void AddArea(const Glyph* glyph, const TextLine* line);
  // Drops the areas of a glyph about to be deleted; a choice left without areas can no longer
  // be hit or drawn.
  void ForgetGlyph(const Glyph* glyph);
  // Whether the pointer (mx, my) lies on the choice's bar on any of its lines: left and top
  // edges out, right and bottom in.
  bool Hit(int mx, int my) const;
  // Offers the choice's first line of characters to the keys' focus; nothing without areas.
  void OfferFocus() const;
  // Marks the choice hovered at nowMs and sets the highlight for the time hovered so far.
  void Hover(int nowMs);
  // Ends a hover.
  void Leave();
  // Washes the bar of each of its lines in the gold highlight, edged, while hovered.
  void Draw() const;

  struct Area {
    const Glyph* glyph;
    const TextLine* line;
  };
  // A choice's bar on one line, in screen pixels: the line's whole width (the choice's own
  // characters only when it shares the line), a pixel above and below its glyphs.
  struct Bar {
    int left, top, right, bottom;
  };
  Bar BarOf(const Area& area) const;
  std::vector<Area> areas;
  std::string storage;
  std::string target;
  int line = 0;  // the line of its "link" tag, for reports
  bool hasArea = false;
  bool hovered = false;
  int colour = 0;
  int highlightAlpha = 0;
  int hoverStart = 0;  // frame clock when the hover began; 0 when not hovering
  double phase = 3.1415 / 6;
  double frequency = 0.0012566;  // radians per millisecond, before the factor 1.5
};
