#include "novel/LinkChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/Kit.h"
#include "system/FocusRing.h"

LinkChoice::LinkChoice(std::string targetLabel, std::string storagePath)
    : storage(std::move(storagePath)), target(std::move(targetLabel)), colour(static_cast<int>(GetColor(10, 10, 255))) {}

void LinkChoice::AddArea(const Glyph* glyph, const TextLine* line) {
  areas.push_back({glyph, line});
  hasArea = true;
}

void LinkChoice::ForgetGlyph(const Glyph* glyph) {
  std::erase_if(areas, [glyph](const Area& a) { return a.glyph == glyph; });
}

bool LinkChoice::Hit(const int mx, const int my) const {
  return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
    const int left = a.glyph->x, top = a.line->top;
    return left < mx && mx <= left + a.glyph->width && top < my && my <= top + a.line->maxHeight;
  });
}

void LinkChoice::OfferFocus() const {
  if (areas.empty()) return;
  // The first line only: a choice broken over two lines has its centre between them, where
  // nothing of it is hit.
  const TextLine* const first = areas.front().line;
  int left = areas.front().glyph->x, right = left;
  for (const Area& a : areas) {
    if (a.line != first) continue;
    left = std::min(left, a.glyph->x);
    right = std::max(right, a.glyph->x + a.glyph->width);
  }
  ::OfferFocus(static_cast<float>(left + 1), static_cast<float>(first->top + 1), static_cast<float>(right - left),
               static_cast<float>(first->maxHeight), reinterpret_cast<std::uintptr_t>(this));
}

void LinkChoice::Hover(const int nowMs) {
  if (hoverStart == 0) hoverStart = nowMs;
  hovered = true;
  // Starts at 87 when the pointer arrives and swings between 50 and 200, about 3.3 s a cycle.
  const double t = nowMs - hoverStart;
  highlightAlpha = static_cast<int>((std::sin(t * frequency * 1.5 - phase) + 1) * 75 + 50);
}

void LinkChoice::Leave() {
  hovered = false;
  hoverStart = 0;
}

void LinkChoice::Draw() const {
  if (!hovered || !hasArea) return;
  for (const Area& a : areas) {
    const int left = a.glyph->x, top = a.line->top;
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, highlightAlpha);
    DrawBox(left, top, left + a.glyph->width, top + a.line->maxHeight, static_cast<unsigned int>(colour), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
}
