// The story's history page as a frame pushed over whatever plays the story (a story scene, the
// reward story on the card table, a replay in the album): the story waits under it.
#pragma once

#include "app/PushedFrame.h"

class NovelEngine;

class HistoryFrame : public PushedFrame {
 public:
  // The page of engine, which must outlive the frame (the loop drops it before the scene goes).
  explicit HistoryFrame(NovelEngine& engine) : engine(engine) {}
  int Update() override;
  void DrawAlone() const override;
  void Dismissed() override;
  bool OfScene() const override { return true; }

 private:
  NovelEngine& engine;
};
