#include "app/PlayerNotice.h"

#include "novel/NovelCache.h"
#include "novel/NovelFont.h"
#include "platform/FaultReport.h"
#include "platform/Kit.h"

void DrawNoticeStrip(const int top, const char* const lead, const char* const text) {
  static const FontDescription kNoticeFont = [] {
    FontDescription d = NovelFont();
    d.size = 16;
    return d;
  }();
  const int font = NovelCache().GetFont(kNoticeFont);
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 192);
  DrawBox(0, top, 800, top + kNoticeStripHeight, GetColor(0, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 255);
  DrawFormatStringToHandle(8, top + 2, GetColor(255, 224, 96), font, "%s%s", lead, text);
}

void PlayerNotice::Draw(const int nowMs) {
  const std::vector<std::string>& notices = PlayerNotices();
  if (showing && nowMs - shownSinceMs >= kShowMs) showing = false;
  if (!showing) {
    if (next >= notices.size()) return;
    ++next;
    showing = true;
    shownSinceMs = nowMs;
  }
  WakeWithin(shownSinceMs + kShowMs - nowMs);  // the strip goes, or the next notice comes, on time
  // The title's notice of the save holds the top edge; this one takes the bottom, below the
  // title's last button and the summary's choices.
  DrawNoticeStrip(600 - kNoticeStripHeight, "", notices[next - 1].c_str());
}
