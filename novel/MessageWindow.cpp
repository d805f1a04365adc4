/*
 * Turns text into placed glyphs and makes the engine wait for them. AddText measures glyphs into
 * the queue and sets RevealAll as the hook; RevealAll moves them through PlaceGlyph into lines at
 * the text speed, then falls back to NoHook. WaitClick holds the engine until input or the
 * auto-advance time, which grows with glyphsSinceWait. A glyph is owned by the queue, then by its
 * line, and ClearText takes it out of its choice before freeing it.
 */
#include "novel/MessageWindow.h"

#include <algorithm>

#include "novel/LinkChoice.h"
#include "novel/NovelCache.h"
#include "novel/SjisGlyphs.h"
#include "novel/WindowStyle.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

// Stands in for a null pointer: the engine calls frameHook without testing it.
int NoHook(MessageWindow& /*window*/) { return 0; }

namespace {

constexpr int kAutoBaseMs = 1200;
constexpr int kAutoPerGlyphMs = 70;

}  // namespace

// Twenty glyphs at 100 percent stay 1200 + 70 * 20 = 2600 ms, at 50 percent 1300 ms.
int AutoAdvanceMs(const int glyphs, const int delayPercent) {
  return (kAutoBaseMs + kAutoPerGlyphMs * glyphs) * delayPercent / 100;
}

int RevealAll(MessageWindow& window) {
  const int glyphMs = SystemContext::Instance().settings.GlyphRevealMs();
  if (glyphMs == 0 || window.hurried || IsConfirm() || IsSkip()) {
    while (!window.queue.empty()) window.PlaceGlyph();
  } else {
    // The first glyph shows on the first frame, then one more each glyphMs.
    if (window.revealStartMs < 0) window.revealStartMs = NowMs();
    // At 40 ms a glyph, 100 ms in gives 100 / 40 + 1 = 3 due, so a late frame places several and
    // catches up. The wake below then aims at 120 ms, when the fourth is due.
    const int due = (NowMs() - window.revealStartMs) / glyphMs + 1;
    while (!window.queue.empty() && window.revealPlaced < due) {
      window.PlaceGlyph();
      ++window.revealPlaced;
    }
    if (!window.queue.empty()) {
      WakeWithin(window.revealStartMs + window.revealPlaced * glyphMs - NowMs());
      return 1;
    }
  }
  window.revealStartMs = -1;
  window.revealPlaced = 0;
  window.frameHook = &NoHook;
  // Busy on the last frame too, so the script goes on no earlier than the next one and the click
  // that finished the text cannot also end a wait.
  return 1;
}

int WaitClick(MessageWindow& window) {
  if (window.waitStartMs < 0) window.waitStartMs = NowMs();
  const Settings& settings = SystemContext::Instance().settings;
  const bool autoDone = settings.autoAdvance && NowMs() - window.waitStartMs >=
                                                    AutoAdvanceMs(window.glyphsSinceWait, settings.AutoDelayPercent());
  if (IsConfirm() || IsSkip() || window.hurried || autoDone) {
    window.frameHook = &NoHook;
    window.waitStartMs = -1;
    window.glyphsSinceWait = 0;
  } else if (SystemContext::Instance().settings.autoAdvance) {
    WakeWithin(window.waitStartMs + AutoAdvanceMs(window.glyphsSinceWait) - NowMs());
  }
  return 1;
}

MessageWindow::MessageWindow(const int style) {
  const WindowStyle& s = GetWindowStyle(style);
  x = s.x;
  y = s.y;
  width = s.width;
  height = s.height;
  marginX = s.marginX;
  marginY = s.marginY;
  lineGap = s.lineGap;
  alpha = s.alpha;
  const auto [frame, back] = NovelCache().GetImagePairBmp(s.frameBase);
  frameHandle = frame;
  backHandle = back;
}

MessageWindow::~MessageWindow() { ClearText(); }

void MessageWindow::AddText(const std::string& text, const int font, const int colour, LinkChoice* link) {
  int size = 0;
  if (GetFontStateToHandle(nullptr, &size, nullptr, font) == -1) size = 0;
  for (std::string& character : SjisGlyphs(text)) {
    auto glyph = std::make_unique<Glyph>();
    // A font the kit does not know measures -1; such a glyph takes no room.
    glyph->width = std::max(0, GetDrawStringWidthToHandle(character.data(), static_cast<int>(character.size()), font, FALSE));
    glyph->text = std::move(character);
    glyph->font = font;
    glyph->colour = colour;
    glyph->height = size;
    glyph->link = link;
    queue.push_back(std::move(glyph));
    ++glyphsSinceWait;
  }
  frameHook = &RevealAll;
}

void MessageWindow::PlaceGlyph() {
  while (!queue.empty()) {
    if (lines.empty()) NewLine();
    TextLine& line = *lines.back();
    Glyph& glyph = *queue.front();
    if (glyph.text == "\n") {
      queue.pop_front();
      NewLine();
      continue;
    }
    // A glyph taller than a freshly cleared window, or wider than an empty line, could never be
    // placed; it goes on the empty line rather than clearing or wrapping for ever.
    const bool freshWindow = lines.size() == 1 && line.glyphs.empty();
    if (glyph.height > line.remaining && !freshWindow) {
      ClearText();
      continue;
    }
    if (line.used + glyph.width > line.width && !line.glyphs.empty()) {
      NewLine();
      continue;
    }
    if (glyph.height > line.maxHeight) line.maxHeight = glyph.height;
    glyph.x = line.left + line.used;
    // The choice keeps these two addresses; moving the glyph's unique_ptr into the line, or
    // growing lines, does not change them.
    if (glyph.link != nullptr) glyph.link->AddArea(&glyph, &line);
    line.used += glyph.width;
    line.glyphs.push_back(std::move(queue.front()));
    queue.pop_front();
    return;
  }
}

void MessageWindow::NewLine() {
  int above = 0;
  for (const auto& line : lines) above += line->maxHeight + lineGap;
  auto line = std::make_unique<TextLine>();
  line->left = x + marginX;
  line->width = width - 2 * marginX;
  line->top = y + marginY + above;
  // Height still free under the lines above: a window 120 high with margins of 10 and one 24-pixel
  // line with gap 6 leaves 120 - 20 - 30 = 70.
  line->remaining = height - 2 * marginY - above;
  lines.push_back(std::move(line));
}

void MessageWindow::ClearText() {
  // Queued glyphs need no such call, as they get an area only when placed.
  for (const auto& line : lines)
    for (const auto& glyph : line->glyphs)
      if (glyph->link != nullptr) glyph->link->ForgetGlyph(glyph.get());
  lines.clear();
}

void MessageWindow::Draw() const {
  if (!visible) return;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, alpha);
  DrawGraph(x, y, backHandle, TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawGraph(x, y, frameHandle, TRUE);
  // Smaller glyphs sit on the line's bottom: one of 16 in a line of 24 starts 8 lower. The text
  // goes through "%s" so that a % in it is not read as a format.
  for (const auto& line : lines)
    for (const auto& glyph : line->glyphs)
      DrawFormatStringToHandle(glyph->x, line->top + line->maxHeight - glyph->height,
                               static_cast<unsigned int>(glyph->colour), glyph->font, "%s", glyph->text.c_str());
}
