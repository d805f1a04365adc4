// Where a frame differs from the one on the screen: only that part is drawn again and shown, so
// a card sliding over a still table costs its own rectangle rather than the whole window.
#include <algorithm>
#include <cmath>

#include "platform/KitState.h"

namespace kit {

namespace {

// Sub-pixel placement rounds either way and outlines reach a pixel beyond their corner.
constexpr int kMargin = 2;

SDL_Rect Whole(const State& s) { return {0, 0, s.width, s.height}; }

}  // namespace

SDL_Rect DrawReach(const FrameRecord& record, const DrawOp& op) {
  const State& s = Get();
  const int x = static_cast<int>(std::floor(op.x)) - kMargin;
  const int y = static_cast<int>(std::floor(op.y)) - kMargin;
  switch (op.kind) {
    case DrawOp::Kind::Picture: {
      const Picture* p = s.pictures.Find(op.handle);
      if (p == nullptr) return Whole(s);
      // Blended from its see-through version, a picture leaves the pixels around its shown part
      // as they were (a cut-in's banner across an otherwise see-through screen).
      const bool seeThrough = op.trans || (op.blendMode == DX_BLENDMODE_ALPHA && !p->keyedAny);
      const SDL_Rect part = seeThrough ? p->shown : SDL_Rect{0, 0, p->width, p->height};
      if (part.w <= 0 || part.h <= 0) return SDL_Rect{0, 0, 0, 0};
      return {x + part.x, y + part.y, part.w + 2 * kMargin + 1, part.h + 2 * kMargin + 1};
    }
    case DrawOp::Kind::Box: {
      const int left = std::min(static_cast<int>(op.x), op.x2), right = std::max(static_cast<int>(op.x), op.x2);
      const int top = std::min(static_cast<int>(op.y), op.y2), bottom = std::max(static_cast<int>(op.y), op.y2);
      return {left - kMargin, top - kMargin, right - left + 2 * kMargin + 1, bottom - top + 2 * kMargin + 1};
    }
    case DrawOp::Kind::Text: {
      const Font* f = s.fonts.Find(op.handle);
      if (f == nullptr) return Whole(s);
      const auto it = f->cache.find(std::pair<std::string_view, unsigned int>(record.Text(op), op.colour));
      int w = s.width, h = 2 * f->size + 8;
      if (it != f->cache.end()) SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
      return {x, y, w + 2 * kMargin + 1, h + 2 * kMargin + 1};
    }
  }
  return Whole(s);
}

namespace {

// The same operation drawing the same text, wherever each record keeps its texts.
bool SameDraw(const FrameRecord& a, DrawOp opA, const FrameRecord& b, DrawOp opB) {
  if (a.Text(opA) != b.Text(opB)) return false;
  opA.textOffset = opB.textOffset = 0;
  return opA == opB;
}

// Adds the part of rect on the screen.
void Grow(DamageArea& area, const SDL_Rect& rect, const SDL_Rect& whole) {
  SDL_Rect clipped{0, 0, 0, 0};
  if (SDL_IntersectRect(&rect, &whole, &clipped) == SDL_TRUE) area.Add(clipped);
}

}  // namespace

DamageArea ChangedArea(const FrameRecord& before, const FrameRecord& after) {
  const State& s = Get();
  const std::vector<DrawOp>& a = before.Ops();
  const std::vector<DrawOp>& b = after.Ops();
  // Outside the operations that differ only the same operations draw, in the same order, so the
  // pixels there are the same: what lies between the common head and the common tail of the
  // two records is all that changed.
  size_t head = 0;
  while (head < a.size() && head < b.size() && SameDraw(before, a[head], after, b[head])) ++head;
  size_t endA = a.size(), endB = b.size();
  while (endA > head && endB > head && SameDraw(before, a[endA - 1], after, b[endB - 1])) {
    --endA;
    --endB;
  }
  const SDL_Rect whole = Whole(s);
  DamageArea area;
  for (size_t i = head; i < endA; ++i) Grow(area, DrawReach(before, a[i]), whole);
  for (size_t i = head; i < endB; ++i) Grow(area, DrawReach(after, b[i]), whole);
  return area;
}

}  // namespace kit
