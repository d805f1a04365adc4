/*
 * Draws the panels' plates, buttons and shadowed text straight to the screen, holding no state of
 * its own. Fonts come from the novel's cache.
 */
#include "match/TablePanel.h"

#include "gfx/FontDescription.h"
#include "novel/NovelCache.h"
#include "platform/Kit.h"

namespace table_panel {

int Font(const int size) {
  // The novel's cache keeps one font per size, so asking every frame costs a map look-up.
  return NovelCache().GetFont(FontDescription{"ＭＳ ゴシック", size, -1, DX_FONTTYPE_ANTIALIASING});
}

void Plate(const int x1, const int y1, const int x2, const int y2, const int alpha) {
  if (alpha < 255) SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawBox(x1, y1, x2, y2, GetColor(20, 22, 44), TRUE);
  // Blending ends before the rims are drawn, so only the fill is see-through and nothing drawn
  // afterwards inherits the alpha.
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawBox(x1, y1, x2, y2, GetColor(214, 170, 78), FALSE);
  DrawBox(x1 + 2, y1 + 2, x2 - 2, y2 - 2, GetColor(132, 96, 38), FALSE);
}

void Button(const int x1, const int y1, const int x2, const int y2, const bool lit) {
  DrawBox(x1, y1, x2, y2, lit ? GetColor(52, 50, 92) : GetColor(20, 22, 44), TRUE);
  DrawBox(x1, y1, x2, y2, GetColor(214, 170, 78), FALSE);
}

void Text(const int x, const int y, const unsigned int colour, const int font, const char* const text) {
  // The shadow goes first, one pixel right and down, so the lettering covers it. Passing the text
  // through "%s" keeps a percent sign in it from being read as a format.
  DrawFormatStringToHandle(x + 1, y + 1, GetColor(8, 10, 18), font, "%s", text);
  DrawFormatStringToHandle(x, y, colour, font, "%s", text);
}

unsigned int Parchment() { return GetColor(232, 218, 186); }
unsigned int Brass() { return GetColor(214, 170, 78); }
unsigned int Dim() { return GetColor(150, 142, 124); }

}  // namespace table_panel
