// A rival's line at the table: a small plate by the rival's panel for a moment, also written to
// the match log. It only draws: clicks go through to whatever lies beneath.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cards/Kartova_Label.h"
#include "match/RivalLines.h"
#include "match/RivalMoments.h"
#include "rules/MatchModel.h"

class Kartova_Board;
class Settings;

// A box on the table in pixels.
struct TableBox {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool Overlaps(const TableBox& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class RivalBubble {
 public:
  // The cards the player can click: the supply, and the play area with the hand below it.
  static constexpr TableBox kSupplyArea{40, 30, 440, 330};
  static constexpr TableBox kHandArea{100, 380, 520, 220};
  static constexpr int kPlateHeight = RivalLines::kFontSize + 9;

  // The plate of a line textWidth pixels wide by the panel whose top left corner is (panelX, panelY):
  // along the panel's foot, or its head when the foot would reach the hand, or else just above
  // the play area.
  static TableBox BoxBy(int panelX, int panelY, int textWidth);
  // How long a line of glyphs stays, at percent of its normal length (0: not shown at all).
  static int ShowMs(int glyphs, int percent);

  // The points from which a seat is within reach of the 30 that win.
  static constexpr int kReachFrom = MatchModel::kWinningPoints - 6;

  // Starts on a new match dealt on board: the lines are read once, the moments watched afresh,
  // and a rival opens the match (with a rematch line when the same rivals sat at the last one).
  void Begin(Kartova_Board& board, const Settings& settings);
  // Starts on a match taken up again: the opening line is written to the log alone, as it was
  // said when the match began.
  void Resume(Kartova_Board& board, const Settings& settings);
  // Speaks to a happening the table has just shown, when it calls for a line.
  void See(Kartova_Board& board, const Happening& h);
  // Speaks to a happening of a match taken up again, to the log alone: the lines said before
  // it was left are said again in their order, and the moments remember them.
  void Recall(Kartova_Board& board, const Happening& h);
  void Draw();
  bool Showing() const { return label.Showing(); }
  const std::string& Text() const { return label.Text(); }

 private:
  void Start(Kartova_Board& board, const Settings& settings);
  // The cue's line, written to the log; nullptr when there is none.
  const std::string* Pick(Kartova_Board& board, const std::optional<RivalCue>& cue);
  void Say(Kartova_Board& board, const std::optional<RivalCue>& cue);

  std::optional<RivalLines> lines;
  std::unique_ptr<RivalMoments> moments;
  ChanceGenerator chance{0x5EEDu};
  Kartova_Label label{RivalLines::kFontSize};
  int percent = 100;  // of a line's normal time on screen, by the rivals' speed
};
