// After a match: the reward script runs over the table in its own novel engine. Flags tell it
// whether the human won and against whom; the flags it leaves unlock a reward scene after a
// win, and choose a rematch, a new selection or the title: after a loss at once, after a win
// once the scene it played has ended and the script's "afterwin" part has asked.
#pragma once

#include "cards/Kartova_Shade.h"
#include "match/Kartova_Board.h"
#include "match/PhaseBase.h"
#include "novel/Kartova_Novel.h"
#include "novel/NovelEngine.h"

class Kartova_Observer_Reward : public PhaseBase {
 public:
  // The script the phase plays, and the label it starts at once a win's scene has ended.
  static constexpr const char* kScript = "data/script/reward.txt";
  static constexpr const char* kAfterWinLabel = "afterwin";

  explicit Kartova_Observer_Reward(Kartova_Board* board) : board(board) {}
  // Takes the script off the board's overlays if it is still there.
  ~Kartova_Observer_Reward() override;
  int Update() override { return (this->*step)(); }
  // The story's history page.
  std::unique_ptr<PushedFrame> TakeFrameToPush() override { return engine.TakeHistoryFrame(); }
  // Start for a rematch, Set for a new selection, otherwise None: the card game ends.
  PhaseId NextScene() const override { return next; }
  void Finish() override {
    board->RemoveOverlay(&tableShade);
    board->RemoveOverlay(&novel);
  }

  Kartova_Board* board;  // not owned
  NovelEngine engine;
  Kartova_Novel novel;
  Kartova_Shade tableShade;  // after a loss, between the table and the story's windows
  PhaseId next = PhaseId::None;  // as the script decided
  bool positioned = false;  // the engine stands on the reward script
  bool unlocked = false;    // a win's reward was taken from the flags (once per match)

 private:
  int Setup();
  int RunScript();
  // Reads what the script decided and begins what follows: a rematch under a new match
  // music, a new selection, or the title with the table hidden.
  int Results();
  int Done() { return 1; }
  int (Kartova_Observer_Reward::*step)() = &Kartova_Observer_Reward::Setup;
};
