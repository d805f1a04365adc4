/*
 * Keeps a text with its measured width and an optional deadline, and draws it only while Showing
 * allows. SetText clears the deadline, so ShowFor must call it before setting a new one. Draw uses
 * the stored width to turn the anchor into a left edge.
 */
#include "cards/Kartova_Label.h"

#include "gfx/ImageCache.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {


ImageCache& LabelFonts() { return SystemContext::Instance().labelFonts; }

}  // namespace

Kartova_Label::Kartova_Label(const int fontSize) : colour(GetColor(255, 255, 255)) {
  font = LabelFonts().GetFont({"ＭＳ ゴシック", fontSize, -1, DX_FONTTYPE_ANTIALIASING});
  height = fontSize;
}

void Kartova_Label::SetText(const std::string& newText) {
  untilMs = 0;
  // Comes after the reset above, so setting the same text again still turns a timed label into a
  // lasting one.
  if (newText == text) return;
  text = newText;
  width = text.empty() ? 0 : GetDrawStringWidthToHandle(text.c_str(), static_cast<int>(text.size()), font, FALSE);
}

void Kartova_Label::ShowFor(const std::string& newText, const int ms) {
  SetText(newText);
  // 0 means "until replaced", so a deadline that lands on 0 moves by a millisecond.
  untilMs = NowMs() + ms;
  if (untilMs == 0) untilMs = 1;
}

bool Kartova_Label::Showing() const {
  if (text.empty()) return false;
  if (untilMs == 0) return true;
  if (NowMs() - untilMs >= 0) return false;
  WakeWithin(untilMs - NowMs());  // the label goes at its time without anything else changing
  return true;
}

int Kartova_Label::Draw() {
  if (!Showing()) return -1;
  // With the anchor at 400 and a width of 101, centred text starts at 349 (349.5 truncated) and
  // right-aligned text at 299.
  const int x = static_cast<int>(align == Align::Centre ? anchor.x - width / 2.0f
                                 : align == Align::Right ? anchor.x - static_cast<float>(width)
                                                         : anchor.x);
  const int y = static_cast<int>(anchor.y);
  if (plateAlpha > 0) {
    // Scales the plate by alpha so that it pulses with the text: 170 at alpha 128 gives 85.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, plateAlpha * alpha / 255);
    DrawBox(x - kPad, y - kPad / 2, x + width + kPad, y + height + kPad, GetColor(0, 0, 0), TRUE);
  }
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawFormatStringToHandle(x, y, colour, font, "%s", text.c_str());
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  return 0;
}
