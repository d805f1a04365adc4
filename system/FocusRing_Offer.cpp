// The screens offer their targets to the one ring the context holds; the ring itself knows
// nothing of the context.
#include "system/FocusRing.h"
#include "system/SystemContext.h"

void OfferFocus(const float x, const float y, const float w, const float h, const std::uintptr_t id,
                const FocusRing::Kind kind) {
  SystemContext::Instance().focus.Offer(x, y, w, h, id, kind);
}

void FocusReadsText() { SystemContext::Instance().focus.ReadsText(); }
