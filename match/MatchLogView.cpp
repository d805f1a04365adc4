/*
 * Holds the state of the log view and draws the board's log from it. Update turns input into open
 * and scroll and keeps the two flags it is given; DrawOnTable and DrawOpen read them and show
 * nothing until an Update has found the table available. scroll counts entries back from the
 * newest, and FirstShown turns it into the index where drawing starts. UpdateOpen does the input
 * and the drawing in one call for the frame that holds the view.
 */
#include "match/MatchLogView.h"

#include <algorithm>

#include "match/CharacterName.h"
#include "match/TablePanel.h"
#include "platform/Kit.h"
#include "system/FocusRing.h"
#include "system/Input.h"
#include "system/InputEdges.h"
#include "system/FrameInput.h"
#include "system/Hints.h"

namespace {

// The view's frame and the places inside it.
constexpr int kViewX1 = 60, kViewY1 = 36, kViewX2 = 740, kViewY2 = 564;
constexpr int kLinesTop = 84, kLineHeight = 22;
// The lower arrow ends level with the last line: 84 + 20 * 22 is 524, less its height of 28 gives
// 496. The 20 is kLinesShown written out, so the two must change together.
constexpr int kArrowX1 = 700, kArrowX2 = 728, kUpY1 = 84, kDownY1 = 84 + 20 * 22 - 28, kArrowSize = 28;
constexpr int kCloseX1 = 330, kCloseY1 = 528, kCloseX2 = 470, kCloseY2 = 554;
constexpr int kTickerX1 = 104, kTickerY1 = 341, kTickerX2 = 496, kTickerY2 = 366;

bool Inside(const int x1, const int y1, const int x2, const int y2) {
  const auto [x, y] = MousePosition();
  // The right and bottom edges lie outside, so rectangles that touch never share a click.
  return x >= x1 && x < x2 && y >= y1 && y < y2;
}

bool LeftReleased() { return (CurrentInput().mouse.released & MOUSE_INPUT_LEFT) != 0; }
bool RightReleased() { return (CurrentInput().mouse.released & MOUSE_INPUT_RIGHT) != 0; }

}  // namespace

int MatchLogView::FirstShown(const MatchLog& log) const {
  const int n = static_cast<int>(log.Entries().size());
  // With 50 entries, scroll 0 starts at entry 30 and scroll 5 at entry 25; a log shorter than the
  // page starts at 0.
  return std::max(0, n - kLinesShown - scroll);
}

void MatchLogView::ScrollBy(const MatchLog& log, const int lines) {
  // With 50 entries scroll stops at 30, where entry 0 is on top; with 20 or fewer it stays 0.
  const int most = std::max(0, static_cast<int>(log.Entries().size()) - kLinesShown);
  scroll = std::clamp(scroll + lines, 0, most);
}

bool MatchLogView::Update(const Kartova_Board& board, const bool isAvailable, const bool withButton) {
  available = isAvailable;
  buttonShown = withButton;
  // Losing the table also closes the view, so it is not found open when the table returns.
  if (!available) {
    open = false;
    return false;
  }
  const bool toggle = IsKeyPressed(KEY_INPUT_L);
  const auto offer = [](const int x1, const int y1, const int x2, const int y2) {
    OfferFocus(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1), static_cast<float>(y2 - y1));
  };
  if (!open) {
    if (buttonShown) offer(kButtonX1, kButtonY1, kButtonX2, kButtonY2);
    const bool clicked = buttonShown && LeftReleased() && Inside(kButtonX1, kButtonY1, kButtonX2, kButtonY2);
    if (!toggle && !clicked) return false;
    open = true;
    scroll = 0;  // opens on the latest entries
    // Returning here keeps the press that opened the view from reaching the closing test below.
    return true;
  }
  if (toggle || RightReleased() || (LeftReleased() && Inside(kCloseX1, kCloseY1, kCloseX2, kCloseY2))) {
    open = false;
    // The closing frame counts as taken too, so the same click does not also act on the table.
    return true;
  }
  offer(kArrowX1, kUpY1, kArrowX2, kUpY1 + kArrowSize);
  offer(kArrowX1, kDownY1, kArrowX2, kDownY1 + kArrowSize);
  offer(kCloseX1, kCloseY1, kCloseX2, kCloseY2);
  const MatchLog& log = board.log;
  // The keys that step through the lines repeat while held; the ends need one press.
  if (IsKeyRepeated(KEY_INPUT_UP)) ScrollBy(log, 1);
  if (IsKeyRepeated(KEY_INPUT_DOWN)) ScrollBy(log, -1);
  // A page moves 19 lines, so one line of the old page stays in sight.
  if (IsKeyRepeated(KEY_INPUT_PGUP) || IsKeyRepeated(KEY_INPUT_PAD_LB)) ScrollBy(log, kLinesShown - 1);
  if (IsKeyRepeated(KEY_INPUT_PGDN) || IsKeyRepeated(KEY_INPUT_PAD_RB)) ScrollBy(log, -(kLinesShown - 1));
  // More lines than can be scrolled; ScrollBy clamps it to the oldest page.
  if (IsKeyPressed(KEY_INPUT_HOME)) ScrollBy(log, static_cast<int>(log.Entries().size()));
  if (IsKeyPressed(KEY_INPUT_END)) scroll = 0;
  if (const int notches = WheelNotches(); notches != 0) ScrollBy(log, notches * 3);
  if (LeftReleased()) {
    if (Inside(kArrowX1, kUpY1, kArrowX2, kUpY1 + kArrowSize)) ScrollBy(log, kLinesShown / 2);
    if (Inside(kArrowX1, kDownY1, kArrowX2, kDownY1 + kArrowSize)) ScrollBy(log, -kLinesShown / 2);
  }
  return true;
}

bool MatchLogView::UpdateOpen(const Kartova_Board& board) {
  // The table's availability stands as it was when the view opened: the match waits under it.
  Update(board, available, buttonShown);
  DrawOpen(board);
  // Update's result would not do here, as it is also true on the frame that closes the view.
  return open;
}

void MatchLogView::DrawOnTable(const Kartova_Board& board) const {
  if (!available || open || !buttonShown) return;
  using namespace table_panel;
  // The button itself is printed on the table picture; under the cursor it lights up.
  if (Inside(kButtonX1, kButtonY1, kButtonX2, kButtonY2)) {
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 70);
    DrawBox(kButtonX1, kButtonY1, kButtonX2, kButtonY2, Brass(), TRUE);
    // The blend mode stays set until changed; without this the outline and all drawn later would
    // be blended too.
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    DrawBox(kButtonX1, kButtonY1, kButtonX2, kButtonY2, Brass(), FALSE);
  }
  const Kartova_Player* const current = board.players.CurrentPlayer();
  const LogEntry* const latest = board.log.LatestAction();
  // The ticker is for rivals' turns: nothing is shown while the human plays, with no current
  // player, or with no action to tell.
  if (current == nullptr || current->isHuman || latest == nullptr) return;
  Plate(kTickerX1, kTickerY1, kTickerX2, kTickerY2, 200);
  DrawBox(kTickerX1 + 6, kTickerY1 + 6, kTickerX1 + 12, kTickerY2 - 6, CharacterColour(latest->characterId), TRUE);
  Text(kTickerX1 + 18, kTickerY1 + 5, Parchment(), Font(kSmall), latest->text.c_str());
}

void MatchLogView::DrawOpen(const Kartova_Board& board) const {
  if (!available || !open) return;
  using namespace table_panel;
  // The table stays visible, dimmed, so the view reads as paused play rather than a new screen.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 120);
  DrawBox(0, 0, 800, 600, GetColor(8, 10, 18), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  Plate(kViewX1, kViewY1, kViewX2, kViewY2, 255);
  const MatchLog& log = board.log;
  const int n = static_cast<int>(log.Entries().size());
  Text(kViewX1 + 20, kViewY1 + 10, Brass(), Font(kLarge), "対戦の記録");
  DrawFormatStringToHandle(kViewX1 + 160, kViewY1 + 16, Dim(), Font(kSmall), "%d件　%d巡目まで", n,
                           board.players.turn);
  const int first = FirstShown(log);
  const int last = std::min(n, first + kLinesShown);
  for (int i = first; i < last; ++i) {
    const LogEntry& e = log.Entries()[static_cast<size_t>(i)];
    const int y = kLinesTop + (i - first) * kLineHeight;
    const bool heading = e.kind == LogKind::kTurn || e.kind == LogKind::kWin;
    // Turn and win lines are headings, in brass and further left; the others start at 38 to leave
    // room for this colour mark.
    if (!heading) DrawBox(kViewX1 + 24, y + 3, kViewX1 + 30, y + 17, CharacterColour(e.characterId), TRUE);
    Text(kViewX1 + (heading ? 20 : 38), y + 1, heading ? Brass() : Parchment(), Font(kMedium), e.text.c_str());
  }
  if (n == 0) Text(kViewX1 + 38, kLinesTop, Dim(), Font(kMedium), "まだ何も起きていません");
  // first is 0 on the oldest page and scroll is 0 on the latest, so each arrow dims at its own
  // end.
  const bool canUp = first > 0;
  const bool canDown = scroll > 0;
  Button(kArrowX1, kUpY1, kArrowX2, kUpY1 + kArrowSize, canUp && Inside(kArrowX1, kUpY1, kArrowX2, kUpY1 + kArrowSize));
  Text(kArrowX1 + 6, kUpY1 + 6, canUp ? Parchment() : Dim(), Font(kMedium), "▲");
  Button(kArrowX1, kDownY1, kArrowX2, kDownY1 + kArrowSize,
         canDown && Inside(kArrowX1, kDownY1, kArrowX2, kDownY1 + kArrowSize));
  Text(kArrowX1 + 6, kDownY1 + 6, canDown ? Parchment() : Dim(), Font(kMedium), "▼");
  const bool closeLit = Inside(kCloseX1, kCloseY1, kCloseX2, kCloseY2);
  Button(kCloseX1, kCloseY1, kCloseX2, kCloseY2, closeLit);
  Text(kCloseX1 + 48, kCloseY1 + 5, closeLit ? Brass() : Parchment(), Font(kMedium), "閉じる");
  Text(kViewX1 + 20, kCloseY1 + 6, Dim(), Font(kSmall), "↑↓ PageUp/Down ホイールでめくる");
  Text(kCloseX2 + 20, kCloseY1 + 6, Dim(), Font(kSmall), HintText(Hint::kLogClose));
}
