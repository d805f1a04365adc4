/*
 * Turns the message history into a list of wrapped rows when opened, then shows a window of them
 * that starts at the index top. Open has to come first, since it fetches the picture and fonts and
 * measures the text with them. Update then moves top or closes the page, and Draw only reads what
 * those two left. The rows are copies, so text added to the history later appears at the next
 * Open.
 */
#include "novel/HistoryView.h"

#include <algorithm>

#include "novel/NovelCache.h"
#include "novel/NovelFont.h"
#include "novel/SjisGlyphs.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/InputEdges.h"

namespace {

// The page's text area, between the heading and the hint of its picture.
struct TextArea {
  int x, y, w, h;
};
constexpr TextArea kText{60, 86, 680, 448};
constexpr int kLineHeight = 28;
constexpr int kFontSize = 22;
constexpr int kHintSize = 15;
// 448 / 28 gives 16 rows with no part row left over.
constexpr int kVisibleRows = kText.h / kLineHeight;
constexpr int kRowsPerNotch = 3;

// What opens a choice's row: a filled mark for the one taken, a hollow one for the others.
const char* Mark(const History::Kind kind) {
  switch (kind) {
    case History::Kind::ChoiceTaken: return "● ";
    case History::Kind::Choice:
    case History::Kind::ChoiceNotTaken: return "○ ";
    default: return "";
  }
}

unsigned int Colour(const History::Kind kind) {
  switch (kind) {
    case History::Kind::ChoiceTaken: return GetColor(255, 214, 120);
    case History::Kind::Choice:
    case History::Kind::ChoiceNotTaken: return GetColor(150, 146, 160);
    default: return GetColor(246, 238, 218);
  }
}

}  // namespace

void HistoryView::Open(const History& history) {
  picture = NovelCache().GetImage("data/graphic/config/history.png");
  font = NovelCache().GetFont({NovelFont().face, kFontSize, -1, DX_FONTTYPE_ANTIALIASING});
  back.UseFont(font);
  hint.UseFont(NovelCache().GetFont({NovelFont().face, kHintSize, -1, DX_FONTTYPE_ANTIALIASING}));
  rows.clear();
  for (const History::Line& line : history.Lines()) {
    if (line.kind == History::Kind::Choice) continue;
    // A rule takes up a whole row and so counts in scrolling; the first entry gets none above it.
    if (line.startsEntry && !rows.empty()) rows.push_back({"", History::Kind::Text, true});
    Row row{Mark(line.kind), line.kind};
    // The mark uses up width on the first row only; continuation rows start at 0 but keep the
    // kind, and so the colour.
    int used = GetDrawStringWidthToHandle(row.text.c_str(), static_cast<int>(row.text.size()), font);
    for (const std::string& glyph : SjisGlyphs(line.text)) {
      // A negative width, the kit's answer on failure, would shrink the running total and let the
      // row overrun.
      const int width = std::max(0, GetDrawStringWidthToHandle(glyph.c_str(), static_cast<int>(glyph.size()), font));
      // With 670 used, a glyph 22 wide makes 692, past 680, and opens a new row. The empty check
      // places a glyph wider than the area anyway, without pushing a blank row.
      if (used + width > kText.w && !row.text.empty()) {
        rows.push_back(row);
        row.text.clear();
        used = 0;
      }
      row.text += glyph;
      used += width;
    }
    rows.push_back(row);
  }
  // Needs the finished rows, as it is worked out from their count.
  top = LastTop();
  open = true;
}

int HistoryView::LastTop() const { return std::max(0, static_cast<int>(rows.size()) - kVisibleRows); }

bool HistoryView::Update() {
  int scroll = -WheelNotches() * kRowsPerNotch;
  if (IsKeyRepeated(KEY_INPUT_PGUP) || IsKeyRepeated(KEY_INPUT_PAD_LB)) scroll -= kVisibleRows;
  if (IsKeyRepeated(KEY_INPUT_PGDN) || IsKeyRepeated(KEY_INPUT_PAD_RB)) scroll += kVisibleRows;
  // Turning down when the newest line is already in view goes back to the story.
  if (back.Update() || IsCancel() || (scroll > 0 && top == LastTop())) {
    open = false;
    return false;
  }
  top = std::clamp(top + scroll, 0, LastTop());
  return true;
}

void HistoryView::Draw() const {
  if (!open) return;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 120);
  DrawBox(0, 0, 800, 600, GetColor(8, 10, 18), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  DrawGraph(0, 0, picture, TRUE);
  hint.Draw();
  const int end = std::min(static_cast<int>(rows.size()), top + kVisibleRows);
  for (int i = top; i < end; ++i) {
    const Row& row = rows[static_cast<size_t>(i)];
    const int y = kText.y + (i - top) * kLineHeight;
    if (row.rule) {
      DrawBox(kText.x, y + kLineHeight / 2 - 1, kText.x + kText.w, y + kLineHeight / 2, GetColor(120, 100, 70), TRUE);
      continue;
    }
    DrawFormatStringToHandle(kText.x, y, Colour(row.kind), font, "%s", row.text.c_str());
  }
  // A thin bar at the right shows where the page stands in the whole history.
  if (static_cast<int>(rows.size()) > kVisibleRows) {
    const TextArea area = kText;
    const int total = static_cast<int>(rows.size());
    // With 64 rows and top at 48, the bar starts at 86 + 336 = 422 and is 112 high, ending at 534,
    // the area's foot.
    const int barTop = area.y + area.h * top / total;
    const int barHeight = std::max(12, area.h * kVisibleRows / total);
    DrawBox(area.x + area.w + 8, barTop, area.x + area.w + 13, barTop + barHeight, GetColor(214, 170, 78), TRUE);
  }
  back.Draw();
}
