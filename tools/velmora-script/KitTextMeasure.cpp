#include "KitTextMeasure.h"

#include <algorithm>

#include "novel/NovelFont.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"

KitTextMeasure::KitTextMeasure() {
  // No window, picture or sound: fonts are all the checker needs.
  testdriver::Options options;
  options.nullRenderer = true;
  options.record = false;
  testdriver::Enable(options);
  if (DxLib_Init() == -1) return;
  const FontDescription& f = NovelFont();
  font = CreateFontToHandle(f.face.c_str(), f.size, f.thick, f.type, -1, -1, FALSE, -1);
}

KitTextMeasure::~KitTextMeasure() { DxLib_End(); }

int KitTextMeasure::Width(const std::string& character) {
  // As a message window measures a glyph: a width the kit cannot give takes no room.
  return std::max(0, GetDrawStringWidthToHandle(character.data(), static_cast<int>(character.size()), font, FALSE));
}
