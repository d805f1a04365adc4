#pragma once

#include <string>

// What a font is asked for with. The font cache compares only the size (see ImageCache).
struct FontDescription {
  std::string face;  // Shift-JIS face name
  int size = 0;
  int thick = -1;
  int type = 0;
};
