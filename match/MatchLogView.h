// The match log on the table: a small button (or the L key) opens a scrollable view of every
// entry, over everything, while the match waits; during a rival's turn a one-line ticker shows
// its latest action. Closed, it keeps off what the human clicks during their own phases.
#pragma once

#include "match/Kartova_Board.h"

class MatchLogView {
 public:
  // Reads the frame's input. available says the match table is up (not the selection screen
  // or the reward script); withButton that the button is on the table (the result page keeps
  // only the key). True when the view took this frame's input: it is open, or it was just
  // opened; the phase underneath must then not run this frame.
  bool Update(const Kartova_Board& board, bool available, bool withButton);
  // One frame of the open view as a frame of its own: its input, then the view; false on the
  // frame it closes.
  bool UpdateOpen(const Kartova_Board& board);
  // The button and, during a rival's turn, the ticker; drawn after the board.
  void DrawOnTable(const Kartova_Board& board) const;
  // The open view, drawn over everything.
  void DrawOpen(const Kartova_Board& board) const;

  bool IsOpen() const { return open; }
  // Back to the table at once (Escape).
  void Close() { open = false; }
  // Entries hidden below the last line shown: 0 shows the latest.
  int Scroll() const { return scroll; }
  // The index of the first entry shown and how many are shown.
  int FirstShown(const MatchLog& log) const;
  static constexpr int kLinesShown = 20;

  // Where the button lies on the table picture (a corner of free cloth beside the supply).
  static constexpr int kButtonX1 = 380, kButtonY1 = 142, kButtonX2 = 488, kButtonY2 = 166;

 private:
  void ScrollBy(const MatchLog& log, int lines);

  bool open = false;
  bool available = false;
  bool buttonShown = false;
  int scroll = 0;
};
