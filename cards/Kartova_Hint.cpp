/*
 * Wraps a HintLine as a table object: the constructor gives it a font from the shared label cache,
 * and Draw reports an empty line as nothing drawn.
 */
#include "cards/Kartova_Hint.h"

#include "gfx/ImageCache.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

Kartova_Hint::Kartova_Hint(const Hint hint, const HintLine::Box box, const HintLine::Align align,
                           const HintLine::Colour colour, const int fontSize)
    : line(hint, box, align, colour) {
  line.UseFont(SystemContext::Instance().labelFonts.GetFont({"ＭＳ ゴシック", fontSize, -1, DX_FONTTYPE_ANTIALIASING}));
}

int Kartova_Hint::Draw() {
  line.Draw();
  return *line.Shown() == '\0' ? -1 : 0;
}
