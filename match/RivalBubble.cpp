#include "match/RivalBubble.h"

#include <algorithm>

#include "match/Kartova_Board.h"
#include "novel/Script.h"
#include "novel/SjisGlyphs.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

constexpr int kPad = 6;           // as the table's other plates
constexpr int kPanelWidth = 300;  // a compact panel, from its left edge to the screen's
constexpr int kPanelHeight = 150;
constexpr int kBaseMs = 2000;     // a short line
constexpr int kShortGlyphs = 8;
constexpr int kMsPerMoreGlyph = 80;

// Who sat at the last match the program dealt: the same rivals again is a rematch.
std::vector<std::pair<int, int>>& LastOpponents() {
  static std::vector<std::pair<int, int>> last;
  return last;
}

}  // namespace

TableBox RivalBubble::BoxBy(const int panelX, const int panelY, const int textWidth) {
  const int w = std::min(textWidth, RivalLines::kTextWidth) + 2 * kPad;
  const int x = panelX + (kPanelWidth - w) / 2;
  const TableBox foot{x, panelY + kPanelHeight - kPlateHeight - 4, w, kPlateHeight};
  const TableBox head{x, panelY + 4, w, kPlateHeight};
  // The lowest panel stands beside the hand: its line goes up to just above the play area.
  const TableBox aboveHand{x, kHandArea.y - kPlateHeight - 2, w, kPlateHeight};
  for (const TableBox& box : {foot, head})
    if (!box.Overlaps(kHandArea) && !box.Overlaps(kSupplyArea)) return box;
  return aboveHand;
}

int RivalBubble::ShowMs(const int glyphs, const int percent) {
  const int ms = kBaseMs + std::max(0, glyphs - kShortGlyphs) * kMsPerMoreGlyph;
  return ms * percent / 100;
}

void RivalBubble::Start(Kartova_Board& board, const Settings& settings) {
  label.SetText("");
  label.plateAlpha = 200;
  if (!lines) {
    const Script* script = SystemContext::Instance().scripts.Find(RivalLines::kScript);
    if (script != nullptr && script->loaded) lines = RivalLines::FromCommands(script->commands);
  }
  std::vector<int> characters;
  for (int seat = 0; seat < board.players.Count(); ++seat) characters.push_back(board.Seat(seat).characterId);
  // Instant rivals leave no time to read a line: they say nothing.
  const RivalTalk talk = settings.RivalTimePercent() == 0 ? RivalTalk::kOff : settings.rivalTalk;
  moments = std::make_unique<RivalMoments>(std::move(characters), kReachFrom, talk);
  percent = settings.RivalTimePercent();
}

void RivalBubble::Begin(Kartova_Board& board, const Settings& settings) {
  Start(board, settings);
  const bool rematch = !board.opponents.empty() && board.opponents == LastOpponents();
  LastOpponents() = board.opponents;
  Say(board, moments->Begin(rematch));
}

void RivalBubble::Resume(Kartova_Board& board, const Settings& settings) {
  Start(board, settings);
  LastOpponents() = board.opponents;
  Pick(board, moments->Begin(false));
}

void RivalBubble::See(Kartova_Board& board, const Happening& h) {
  if (moments == nullptr) return;
  Say(board, moments->See(h, label.Showing()));
}

void RivalBubble::Recall(Kartova_Board& board, const Happening& h) {
  // How long each line stood on the table is not kept: a line is taken to have gone before
  // the next moment.
  if (moments != nullptr) Pick(board, moments->See(h, false));
}

const std::string* RivalBubble::Pick(Kartova_Board& board, const std::optional<RivalCue>& cue) {
  if (!cue || !lines) return nullptr;
  const Kartova_Player& speaker = board.Seat(cue->seat);
  const int other = cue->otherSeat >= 0 ? board.Seat(cue->otherSeat).characterId : -1;
  const std::string* line = lines->Pick(speaker.characterId, cue->moment, other, chance);
  if (line != nullptr) board.log.Said(speaker, *line);
  return line;
}

void RivalBubble::Say(Kartova_Board& board, const std::optional<RivalCue>& cue) {
  const std::string* const line = Pick(board, cue);
  if (line == nullptr) return;
  const Kartova_Player& speaker = board.Seat(cue->seat);
  const int ms = ShowMs(static_cast<int>(SjisGlyphs(*line).size()), percent);
  if (ms <= 0) return;
  label.ShowFor(*line, ms);
  const TableBox box = BoxBy(static_cast<int>(speaker.position.x), static_cast<int>(speaker.position.y), label.Width());
  label.anchor = {static_cast<float>(box.x + kPad), static_cast<float>(box.y + kPad / 2 + 1)};
}

void RivalBubble::Draw() { label.Draw(); }
