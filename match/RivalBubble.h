// A rival's line at the table: a small plate over the rival's face for a moment, also written to
// the match log. It only draws: clicks go through to whatever lies beneath.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // The result picture's band across the whole table, 「勝利！」 or 「敗北…」 in it: it covers the
  // panels of the middle seats.
  static constexpr TableBox kResultBand{0, 200, 800, 200};
  // A line is set in rows; over a face no more than this many, each no wider than kRowWidth.
  static constexpr int kMostRows = 3;
  static constexpr int kPad = 6;  // between the plate's edge and its text, as the table's other plates
  static constexpr int kRowHeight = RivalLines::kFontSize + 2;
  static constexpr int kFaceSide = 140;  // the face on a panel, as its picture is drawn
  static constexpr int kRowWidth = kFaceSide - 2 * kPad;

  // The plate of a line of rows rows by the panel whose top left corner is (panelX, panelY): on
  // the face, below the level on its top and above the name plate along its foot, so the line
  // stands by who says it and hides nothing of the table.
  static TableBox BoxBy(int panelX, int panelY, int rows);
  // The plate of a line said as the match ends, rows rows of up to width pixels: the result's
  // band then covers the middle seats' faces, so it stands above the band, over the table.
  static TableBox ResultBoxBy(int width, int rows);
  // The rows of line (Shift-JIS) in font, none wider than width where a glyph fits at all; no
  // row starts with closing punctuation, which takes the glyph before it along.
  static std::vector<std::string> Rows(const std::string& line, int width, int font);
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
  bool Showing() const { return rows[0].Showing(); }
  // The line shown (Shift-JIS), whole.
  const std::string& Text() const { return said; }
  // Where the line's plate stands.
  const TableBox& Plate() const { return plate; }

 private:
  void Start(Kartova_Board& board, const Settings& settings);
  // The cue's line, written to the log; nullptr when there is none.
  const std::string* Pick(Kartova_Board& board, const std::optional<RivalCue>& cue);
  void Say(Kartova_Board& board, const std::optional<RivalCue>& cue);

  std::optional<RivalLines> lines;
  std::unique_ptr<RivalMoments> moments;
  ChanceGenerator chance{0x5EEDu};
  // One label a row; a line said as the match ends names its speaker in the first.
  Kartova_Label rows[kMostRows]{Kartova_Label(RivalLines::kFontSize), Kartova_Label(RivalLines::kFontSize),
                                Kartova_Label(RivalLines::kFontSize)};
  std::string said;
  TableBox plate;
  int percent = 100;  // of a line's normal time on screen, by the rivals' speed
};
