/*
 * Passes the frame's calls to the view; Update returns 1 once the view closes.
 */
#include "match/MatchLogFrame.h"

#include "match/MatchLogView.h"

int MatchLogFrame::Update() { return view.UpdateOpen(board) ? 0 : 1; }

void MatchLogFrame::DrawAlone() const { view.DrawOpen(board); }

void MatchLogFrame::Dismissed() { view.Close(); }
