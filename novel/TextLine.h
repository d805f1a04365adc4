#pragma once

#include <memory>
#include <vector>

#include "novel/Glyph.h"

// One line of a message window. Glyphs are held by pointer so that a choice's areas can refer
// to them while the line grows.
struct TextLine {
  std::vector<std::unique_ptr<Glyph>> glyphs;
  int remaining = 0;  // height still free from this line's top to the bottom margin; may be negative
  int width = 0;      // usable width
  int maxHeight = 0;  // tallest glyph so far; 0 while empty
  int used = 0;       // width taken by the glyphs so far
  int left = 0;       // screen x of the line's start
  int top = 0;        // screen y of the line's top
};
