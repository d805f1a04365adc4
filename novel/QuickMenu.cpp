#include "novel/QuickMenu.h"

#include "novel/NovelCache.h"
#include "novel/QuickMenuLayout.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"

namespace {

struct Place {
  int x, y;
};

// The strip's top-left corner on the screen.
Place StripOf(const MessageWindow& window) {
  return {window.x + window.width - quickmenu::kRightInset - quickmenu::kStripWidth,
          window.y + window.height - quickmenu::kBottomInset - quickmenu::kButtonHeight};
}

// The button under the cursor, or kButtonCount.
int ButtonUnder(const MessageWindow* window) {
  if (window == nullptr || !window->visible) return quickmenu::kButtonCount;
  const auto [mx, my] = MousePosition();
  const Place strip = StripOf(*window);
  for (int b = 0; b < quickmenu::kButtonCount; ++b) {
    const float x = static_cast<float>(strip.x + quickmenu::ButtonX(b));
    if (mx >= x && mx < x + quickmenu::kButtonWidth && my >= strip.y && my < strip.y + quickmenu::kButtonHeight) return b;
  }
  return quickmenu::kButtonCount;
}

constexpr QuickMenu::Action kActions[] = {QuickMenu::Action::kHistory, QuickMenu::Action::kSkip,
                                          QuickMenu::Action::kAuto, QuickMenu::Action::kSettings};
static_assert(sizeof kActions / sizeof *kActions == quickmenu::kButtonCount, "one action for each button");

void Box(const int x, const int y, const unsigned int colour, const int alpha, const bool fill) {
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawBox(x, y, x + quickmenu::kButtonWidth, y + quickmenu::kButtonHeight, colour, fill ? TRUE : FALSE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
}

}  // namespace

bool QuickMenu::Pointed(const MessageWindow* const window) { return ButtonUnder(window) != quickmenu::kButtonCount; }

QuickMenu::Action QuickMenu::Update(const MessageWindow* const window) {
  if (picture == 0) picture = NovelCache().GetImage("data/graphic/config/quick.png");
  if (window != nullptr && window->visible) {
    const Place strip = StripOf(*window);
    for (int b = 0; b < quickmenu::kButtonCount; ++b)
      OfferFocus(static_cast<float>(strip.x + quickmenu::ButtonX(b)), static_cast<float>(strip.y), quickmenu::kButtonWidth,
                 quickmenu::kButtonHeight);
  }
  if (!IsConfirm()) return Action::kNone;
  const int b = ButtonUnder(window);
  return b == quickmenu::kButtonCount ? Action::kNone : kActions[b];
}

void QuickMenu::Draw(const MessageWindow* const window, const bool skipping, const bool autoAdvance) const {
  if (window == nullptr || !window->visible) return;
  const Place strip = StripOf(*window);
  DrawGraph(strip.x, strip.y, picture, TRUE);
  const unsigned int gold = GetColor(255, 214, 120);
  const bool on[] = {false, skipping, autoAdvance, false};
  for (int b = 0; b < quickmenu::kButtonCount; ++b)
    if (on[b]) Box(strip.x + quickmenu::ButtonX(b), strip.y, gold, 255, false);
  const int hovered = ButtonUnder(window);
  if (hovered != quickmenu::kButtonCount) Box(strip.x + quickmenu::ButtonX(hovered), strip.y, GetColor(255, 236, 170), 70, true);
}
