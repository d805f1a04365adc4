// After a match: the reward script runs over the table in its own novel engine. Flags tell it
// whether the human won and against whom; the flags it leaves unlock a reward scene after a
// win, or choose a rematch, a new selection or the title after a loss.
#pragma once

#include "app/SceneBase.h"
#include "cards/Kartova_Shade.h"
#include "match/Kartova_Board.h"
#include "novel/Kartova_Novel.h"
#include "novel/NovelEngine.h"

class Kartova_Observer_Reward : public SceneBase {
 public:
  explicit Kartova_Observer_Reward(Kartova_Board* board) : board(board) {}
  // Takes the script off the board's overlays if it is still there.
  ~Kartova_Observer_Reward() override;
  int Update() override { return (this->*step)(); }
  // 2 for a rematch (starting a random match music), 1 for a new selection, otherwise 8: the
  // table is hidden and the card game ends.
  int NextScene() override;
  void Finish() override {
    board->RemoveOverlay(&tableShade);
    board->RemoveOverlay(&novel);
  }

  Kartova_Board* board;  // not owned
  NovelEngine engine;
  Kartova_Novel novel;
  Kartova_Shade tableShade;  // after a loss, between the table and the story's windows
  int nextChoice = 0;  // 0 the title, 1 a rematch, 2 a new selection
  bool positioned = false;  // the engine stands on the reward script

 private:
  int Setup();
  int RunScript();
  int Results();
  int (Kartova_Observer_Reward::*step)() = &Kartova_Observer_Reward::Setup;
};
