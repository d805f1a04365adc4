#include "match/RivalBubble.h"

#include <algorithm>

#include "match/CharacterName.h"
#include "match/Kartova_Board.h"
#include "novel/Script.h"
#include "novel/SjisGlyphs.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

// The face on a rival's panel, from the panel's top left corner: its own corner, the foot of the
// level label on its top and the top of the name plate along its foot.
constexpr int kFaceInset = 4;
constexpr int kLevelFoot = 30;
constexpr int kNameTop = 116;
// A line said as the match ends stands over the table's left, clear of the panels' column.
constexpr int kResultCentreX = 250;
constexpr int kPlateAlpha = 200;
constexpr int kBaseMs = 2000;     // a short line
constexpr int kShortGlyphs = 8;
constexpr int kMsPerMoreGlyph = 80;

// Who sat at the last match the program dealt: the same rivals again is a rematch.
std::vector<std::pair<int, int>>& LastOpponents() {
  static std::vector<std::pair<int, int>> last;
  return last;
}

// A glyph no row may start with: closing brackets and punctuation, the prolonged sound mark.
bool OpensNoRow(const std::string& glyph) {
  static const char* const kClosing[] = {"、", "。", "」", "』", "）", "！", "？", "…", "ー", "っ", "ゃ", "ゅ", "ょ", "!", "?"};
  for (const char* c : kClosing)
    if (glyph == c) return true;
  return false;
}

int LabelFont() {
  return SystemContext::Instance().labelFonts.GetFont({"ＭＳ ゴシック", RivalLines::kFontSize, -1, DX_FONTTYPE_ANTIALIASING});
}

}  // namespace

TableBox RivalBubble::BoxBy(const int panelX, const int panelY, const int rows) {
  const int h = std::clamp(rows, 1, kMostRows) * kRowHeight + kPad;
  return {panelX + kFaceInset, panelY + (kLevelFoot + kNameTop - h) / 2, kFaceSide, h};
}

TableBox RivalBubble::ResultBoxBy(const int width, const int rows) {
  const int w = std::min(width, RivalLines::kTextWidth) + 2 * kPad;
  const int h = std::max(rows, 1) * kRowHeight + kPad;
  return {kResultCentreX - w / 2, kResultBand.y - h - kPad, w, h};
}

std::vector<std::string> RivalBubble::Rows(const std::string& line, const int width, const int font) {
  std::vector<std::string> out(1);
  int used = 0;
  size_t lastSize = 0;  // the bytes and width of the row's last glyph, which a closing one takes along
  int lastWidth = 0;
  for (const std::string& glyph : SjisGlyphs(line)) {
    const int w = std::max(0, GetDrawStringWidthToHandle(glyph.c_str(), static_cast<int>(glyph.size()), font, FALSE));
    if (used + w > width && !out.back().empty()) {
      std::string carried;
      int carriedWidth = 0;
      if (OpensNoRow(glyph) && out.back().size() > lastSize) {
        carried = out.back().substr(out.back().size() - lastSize);
        carriedWidth = lastWidth;
        out.back().resize(out.back().size() - lastSize);
      }
      out.push_back(std::move(carried));
      used = carriedWidth;
    }
    out.back() += glyph;
    used += w;
    lastSize = glyph.size();
    lastWidth = w;
  }
  return out;
}

int RivalBubble::ShowMs(const int glyphs, const int percent) {
  const int ms = kBaseMs + std::max(0, glyphs - kShortGlyphs) * kMsPerMoreGlyph;
  return ms * percent / 100;
}

void RivalBubble::Start(Kartova_Board& board, const Settings& settings) {
  // The plate is the bubble's own, one for all the rows.
  for (Kartova_Label& row : rows) {
    row.SetText("");
    row.plateAlpha = 0;
    row.align = Kartova_Label::Align::Centre;
  }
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
  Say(board, moments->See(h, Showing()));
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
  said = *line;
  // At the match's end the result's band hides the middle seats' faces: the line stands above
  // it, under its speaker's name.
  const bool atEnd = cue->moment == RivalMoment::kWin || cue->moment == RivalMoment::kLose;
  std::vector<std::string> texts = atEnd ? std::vector<std::string>{CharacterName(speaker.characterId), *line}
                                         : Rows(*line, kRowWidth, LabelFont());
  // A line the script checker let through fits three rows; were it longer, the last row holds the rest.
  while (texts.size() > static_cast<size_t>(kMostRows)) {
    texts[texts.size() - 2] += texts.back();
    texts.pop_back();
  }
  int widest = 0;
  for (int i = 0; i < kMostRows; ++i) {
    rows[i].ShowFor(i < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(i)] : std::string(), ms);
    rows[i].colour = GetColor(255, 255, 255);
    widest = std::max(widest, rows[i].Width());
  }
  if (atEnd) rows[0].colour = CharacterColour(speaker.characterId);
  const int count = static_cast<int>(texts.size());
  plate = atEnd ? ResultBoxBy(widest, count)
                : BoxBy(static_cast<int>(speaker.position.x), static_cast<int>(speaker.position.y), count);
  for (int i = 0; i < count; ++i)
    rows[i].anchor = {static_cast<float>(plate.x) + static_cast<float>(plate.w) / 2,
                      static_cast<float>(plate.y + kPad / 2 + 1 + i * kRowHeight)};
}

void RivalBubble::Draw() {
  if (!Showing()) return;
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, kPlateAlpha);
  DrawBox(plate.x, plate.y, plate.x + plate.w, plate.y + plate.h, GetColor(0, 0, 0), TRUE);
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  for (Kartova_Label& row : rows) row.Draw();
}
