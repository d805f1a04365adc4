/*
 * Hands the frame's calls to the engine; a false from RunHistoryPage becomes 1.
 */
#include "novel/HistoryFrame.h"

#include "novel/NovelEngine.h"

int HistoryFrame::Update() { return engine.RunHistoryPage() ? 0 : 1; }

void HistoryFrame::DrawAlone() const { engine.DrawHistoryPage(); }

void HistoryFrame::Dismissed() { engine.CloseHistory(); }
