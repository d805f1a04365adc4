#include "system/HintLine.h"

#include <cstring>

#include "platform/Kit.h"

HintLine::HintLine(const Hint hint, const Box box, const Align align, const Colour colour)
    : hint(hint), box(box), align(align), colour(colour) {}

void HintLine::UseFont(const int handle) {
  font = handle;
  int thick = 0;
  GetFontStateToHandle(nullptr, &fontHeight, &thick, font);
  shown = nullptr;  // measured again in the new font
}

void HintLine::Draw() const {
  const char* const text = HintText(hint);
  // HintText gives the same pointer for as long as the device stays: a new one is a new device.
  if (text != shown) {
    shown = text;
    width = GetDrawStringWidthToHandle(text, static_cast<int>(std::strlen(text)), font, FALSE);
  }
  if (*text == '\0') return;
  const int x = align == Align::Centre ? box.x + (box.w - width) / 2 : box.x;
  DrawFormatStringToHandle(x, box.y + (box.h - fontHeight) / 2, GetColor(colour.r, colour.g, colour.b), font, "%s", text);
}
