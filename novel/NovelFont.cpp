#include "novel/NovelFont.h"

#include "platform/Kit.h"

const FontDescription& NovelFont() {
  static const FontDescription kFont{"ＭＳ ゴシック", 30, -1, DX_FONTTYPE_ANTIALIASING};
  return kFont;
}
