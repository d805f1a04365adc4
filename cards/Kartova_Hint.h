#pragma once

#include "cards/Kartova_ObjBase.h"
#include "system/HintLine.h"

// A hint on the table, in the words of the device used last, at the size the table's labels
// are measured in.
class Kartova_Hint : public Kartova_ObjBase {
 public:
  Kartova_Hint(Hint hint, HintLine::Box box, HintLine::Align align, HintLine::Colour colour, int fontSize);
  // Draws the words in their box; -1 when the device used last needs none.
  int Draw() override;
  const HintLine& Line() const { return line; }

 private:
  HintLine line;
};
