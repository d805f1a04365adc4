// The card game: owns the board and one phase at a time, switched like scenes, and draws the
// board after the phase has run every frame.
#pragma once

#include <memory>

#include "app/SceneBase.h"
#include "match/Kartova_Board.h"
#include "match/MatchLogView.h"
#include "match/MatchMenu.h"
#include "match/PhaseBase.h"
#include "match/PileView.h"
#include "match/RivalBubble.h"
#include "rules/MatchModel.h"

// A new match from the selection screen, or the match kept when the program last ended.
enum class MatchStart { kNew, kKept };

class Scene_Kartova : public SceneBase {
 public:
  // A kept match that can no longer be read starts a new one (it is set aside, and said).
  explicit Scene_Kartova(MatchStart start = MatchStart::kNew);
  // Runs the phase, switches phases, draws the board; 1 once there is no phase left.
  int Update() override;
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
  // The match menu.
  bool PanelOpen() const override { return menu.IsOpen(); }
  bool ClosePanel() override { return menu.Close(); }
  // The log, or the reward story's history page.
  std::unique_ptr<PushedFrame> TakeFrameToPush() override;
  // A match in play is kept as its current turn began, to be taken up at the next start.
  void KeepForLater() override;

  Kartova_Board* Board() const { return board.get(); }
  PhaseBase* Phase() const { return phase.get(); }
  const MatchLogView& LogView() const { return logView; }
  const PileView& Piles() const { return piles; }
  const MatchMenu& Menu() const { return menu; }
  const RivalBubble& Speech() const { return speech; }
  // The rules as the current turn began: what a quit keeps.
  const MatchModel& TurnStart() const { return turnStart; }

 private:
  // Notes the rules' state when a new turn has begun.
  void NoteTurnStart();

  // Declared in this order so the phase goes before the board it points at.
  std::unique_ptr<Kartova_Board> board;
  std::unique_ptr<PhaseBase> phase;
  PhaseId phaseId = PhaseId::Ini;
  MatchLogView logView;
  PileView piles;
  MatchMenu menu;
  RivalBubble speech;
  bool speechBegun = false;  // the rivals' lines watch the match in play
  MatchModel turnStart;
  bool logOpened = false;  // the log opened, not yet handed to the loop as a frame
  bool turnNoted = false;  // turnStart holds a turn of the match in play
  bool resumed = false;    // the match in play is the one that was kept
  bool keptAsState = false;  // ...in the older form, without its history
  bool givenUp = false;
};
