// The open match log as a frame pushed over the card game: the match waits under it.
#pragma once

#include "app/PushedFrame.h"

class Kartova_Board;
class MatchLogView;

class MatchLogFrame : public PushedFrame {
 public:
  // The view and the board it shows, both the card game's, which outlive the frame (the loop
  // drops it before the scene goes).
  MatchLogFrame(MatchLogView& view, const Kartova_Board& board) : view(view), board(board) {}
  int Update() override;
  void DrawAlone() const override;
  void Dismissed() override;
  bool OfScene() const override { return true; }

 private:
  MatchLogView& view;
  const Kartova_Board& board;
};
