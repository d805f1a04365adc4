/*
 * Draws a captioned button and tests the pointer against its fixed-size rectangle. UseFont has to
 * run before Draw, which centres the caption by the sizes measured there. Update and Draw share
 * Contains, so the area that lights up is the area that takes the click.
 */
#include "system/BackButton.h"

#include <cstring>

#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"

namespace {

constexpr const char* kCaption = "戻る";

}  // namespace

void BackButton::UseFont(const int handle) {
  font = handle;
  width = GetDrawStringWidthToHandle(kCaption, static_cast<int>(std::strlen(kCaption)), font, FALSE);
  int thick = 0;
  GetFontStateToHandle(nullptr, &fontHeight, &thick, font);
}

bool BackButton::Contains(const float px, const float py) const {
  return px >= static_cast<float>(x) && px < static_cast<float>(x + kWidth) && py >= static_cast<float>(y) &&
         py < static_cast<float>(y + kHeight);
}

bool BackButton::Update() const {
  // The ring drops its offers every frame, so this must be repeated for the keys to keep reaching
  // the button.
  OfferFocus(static_cast<float>(x), static_cast<float>(y), kWidth, kHeight);
  const auto [px, py] = MousePosition();
  return IsConfirm() && Contains(px, py);
}

void BackButton::Draw() const {
  const auto [px, py] = MousePosition();
  const bool lit = Contains(px, py);
  // A dark face in a thin gold rim, as the screens' own buttons are.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 220);
  DrawBox(x, y, x + kWidth, y + kHeight, lit ? GetColor(92, 40, 56) : GetColor(46, 22, 34), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawBox(x, y, x + kWidth, y + kHeight, GetColor(200, 160, 90), FALSE);
  DrawBox(x + 2, y + 2, x + kWidth - 2, y + kHeight - 2, GetColor(120, 92, 52), FALSE);
  // A caption 40 wide and 20 high starts 28 pixels in and 5 down.
  DrawFormatStringToHandle(x + (kWidth - width) / 2, y + (kHeight - fontHeight) / 2 - 1,
                           lit ? GetColor(255, 226, 150) : GetColor(246, 238, 218), font, "%s", kCaption);
}
