// A hint standing at one place of a screen, in the words of the device used last (Hints.h), in
// the place and size the screen's picture once carried it. Only a change of device chooses and
// measures the words again, so an idle frame builds and measures nothing.
#pragma once

#include "system/Hints.h"

class HintLine {
 public:
  enum class Align { Left, Centre };
  // The box the words stand in, centred in its height (and in its width when asked).
  struct Box {
    int x, y, w, h;
  };
  struct Colour {
    int r, g, b;
  };

  HintLine(Hint hint, Box box, Align align, Colour colour);
  // Writes in font (a handle of the screen's own cache) from now on.
  void UseFont(int font);
  // The words for the device used last, drawn in the box; nothing where that device needs none.
  void Draw() const;
  // The words the last Draw showed (Shift-JIS).
  const char* Shown() const { return shown; }

 private:
  Hint hint;
  Box box;
  Align align;
  Colour colour;
  int font = -1;
  int fontHeight = 0;
  // What Draw measured last: remembered across frames, which is why they are mutable.
  mutable const char* shown = nullptr;
  mutable int width = 0;
};
