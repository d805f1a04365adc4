#include "novel/LinkChoice.h"

#include <algorithm>
#include <cmath>

#include "platform/Kit.h"
#include "system/FocusRing.h"

LinkChoice::LinkChoice(std::string targetLabel, std::string storagePath)
    : storage(std::move(storagePath)), target(std::move(targetLabel)), colour(static_cast<int>(GetColor(232, 190, 92))) {}

void LinkChoice::AddArea(const Glyph* glyph, const TextLine* line) {
  areas.push_back({glyph, line});
  hasArea = true;
}

void LinkChoice::ForgetGlyph(const Glyph* glyph) {
  std::erase_if(areas, [glyph](const Area& a) { return a.glyph == glyph; });
}

LinkChoice::Bar LinkChoice::BarOf(const Area& a) const {
  const TextLine& line = *a.line;
  // The whole line is the choice's bar unless another choice shares the line: then only the
  // choice's own characters are.
  bool alone = true;
  for (const auto& g : line.glyphs) alone = alone && (g->link == nullptr || g->link == this);
  int left = line.left, right = line.left + line.width;
  if (!alone) {
    left = a.glyph->x;
    right = a.glyph->x + a.glyph->width;
    for (const Area& other : areas)
      if (other.line == a.line) {
        left = std::min(left, other.glyph->x);
        right = std::max(right, other.glyph->x + other.glyph->width);
      }
  }
  return {left, line.top - 1, right, line.top + line.maxHeight + 1};
}

bool LinkChoice::Hit(const int mx, const int my) const {
  return std::any_of(areas.begin(), areas.end(), [&](const Area& a) {
    const Bar b = BarOf(a);
    return b.left < mx && mx <= b.right && b.top < my && my <= b.bottom;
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
               static_cast<float>(first->maxHeight), reinterpret_cast<std::uintptr_t>(this), FocusRing::Kind::Choice);
}

void LinkChoice::Hover(const int nowMs) {
  if (hoverStart == 0) hoverStart = nowMs;
  hovered = true;
  // Starts at 87 when the pointer arrives and swings between 50 and 200, about 3.3 s a cycle.
  const double t = nowMs - hoverStart;
  highlightAlpha = static_cast<int>((std::sin(t * frequency * 1.5 - phase) + 1) * 75 + 50);
  WakeWithin(0);  // the highlight swings on, even where it turns
}

void LinkChoice::Leave() {
  hovered = false;
  hoverStart = 0;
}

void LinkChoice::Draw() const {
  if (!hovered || !hasArea) return;
  const TextLine* drawn = nullptr;
  for (const Area& a : areas) {
    // One bar per line: the areas of a line follow each other.
    if (a.line == drawn) continue;
    drawn = a.line;
    const Bar b = BarOf(a);
    // The wash lies over the text: a light gold, thin enough (at most about a third) for the text
    // to read through it, breathing with the highlight; a steady two-pixel gold edge says where
    // the bar ends.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 40 + highlightAlpha / 4);
    DrawBox(b.left, b.top, b.right, b.bottom, GetColor(214, 160, 60), TRUE);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 230);
    for (int i = 0; i < 2; ++i)
      DrawBox(b.left + i, b.top + i, b.right - i, b.bottom - i, static_cast<unsigned int>(colour), FALSE);
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  }
}
