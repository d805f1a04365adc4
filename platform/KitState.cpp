#include "platform/KitState.h"

#include "platform/KitBackend.h"

#include <iconv.h>

#include <cerrno>

namespace kit {

State& Get() {
  static State state;
  return state;
}

std::string SjisToUtf8(const char* text, const size_t length) {
  // One converter for the process: opening iconv per call would allocate on every draw.
  static iconv_t converter = iconv_open("UTF-8", "CP932");
  std::string out;
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text, length);
  out.resize(length * 3 + 4);
  char* in = const_cast<char*>(text);
  size_t inLeft = length;
  char* dst = out.data();
  size_t outLeft = out.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // cannot happen: three output bytes per input byte is enough
    // An invalid or cut-off character: show a replacement mark and go on after it.
    static const char kReplacement[] = "\xEF\xBF\xBD";
    if (outLeft < 3) break;
    for (const char c : std::string(kReplacement)) {
      *dst++ = c;
      --outLeft;
    }
    ++in;
    --inLeft;
  }
  out.resize(out.size() - outLeft);
  return out;
}

DrawOp NewDrawOp(const DrawOp::Kind kind, const int handle, const float x, const float y) {
  const State& s = Get();
  DrawOp op;
  op.kind = kind;
  op.handle = handle;
  op.x = x;
  op.y = y;
  op.blendMode = s.blendMode;
  op.blendParam = s.blendParam;
  return op;
}

void RecordDraw(const DrawOp& op, const std::string_view text) {
  State& s = Get();
  if (s.renderer != nullptr || backend::KeepsDrawRecord()) s.frame.Add(op, text);
}

namespace {

// One renderer per kind of operation, in the order of DrawOp::Kind.
using Renderer = void (*)(const DrawOp&, std::string_view);
constexpr Renderer kRenderers[] = {RenderPicture, RenderBox, RenderText};

}  // namespace

void FlushDraws() {
  State& s = Get();
  if (s.renderer == nullptr) return;
  if (s.clearPending) {
    s.holdsPresented = false;
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    s.clearPending = false;
    s.renderedOps = 0;
  }
  const std::vector<DrawOp>& ops = s.frame.Ops();
  for (size_t i = s.renderedOps; i < ops.size(); ++i)
    kRenderers[static_cast<size_t>(ops[i].kind)](ops[i], s.frame.Text(ops[i]));
  s.renderedOps = ops.size();
}

bool FlushDrawsWithin(const DamageArea& area) {
  State& s = Get();
  if (s.renderer == nullptr || !s.holdsPresented || !s.clearPending || s.renderedOps != 0) {
    FlushDraws();
    return false;
  }
  const std::vector<DrawOp>& ops = s.frame.Ops();
  s.clearPending = false;
  s.renderedOps = ops.size();
  if (area.Empty()) return true;
  // Each part is drawn by the operations that reach it alone, clipped to it; the reaches are
  // taken once for all the parts (the storage kept, so a steady frame allocates nothing).
  s.reaches.resize(ops.size());
  for (size_t i = 0; i < ops.size(); ++i) s.reaches[i] = DrawReach(s.frame, ops[i]);
  for (int r = 0; r < area.Count(); ++r) {
    const SDL_Rect& part = area.Rects()[r];
    // A clear ignores the clip rectangle: the part is blacked out by a fill, which keeps to it.
    SDL_RenderSetClipRect(s.renderer, &part);
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(s.renderer, &part);
    for (size_t i = 0; i < ops.size(); ++i)
      if (SDL_HasIntersection(&s.reaches[i], &part) == SDL_TRUE)
        kRenderers[static_cast<size_t>(ops[i].kind)](ops[i], s.frame.Text(ops[i]));
  }
  SDL_RenderSetClipRect(s.renderer, nullptr);
  return true;
}

void FlushDrawsUsing(const int handle) {
  const State& s = Get();
  const std::vector<DrawOp>& ops = s.frame.Ops();
  for (size_t i = s.clearPending ? 0 : s.renderedOps; i < ops.size(); ++i)
    if (ops[i].handle == handle && ops[i].kind != DrawOp::Kind::Box) return FlushDraws();
}

}  // namespace kit
