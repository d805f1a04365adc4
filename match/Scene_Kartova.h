// The card game: owns the board and one phase at a time, switched like scenes, and draws the
// board after the phase has run every frame.
#pragma once

#include <memory>

#include "app/SceneBase.h"
#include "match/Kartova_Board.h"
#include "match/MatchLogView.h"
#include "match/PhaseBase.h"
#include "match/PileView.h"

class Scene_Kartova : public SceneBase {
 public:
  Scene_Kartova();
  // Runs the phase, switches phases, draws the board; 1 once there is no phase left.
  int Update() override;
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}

  Kartova_Board* Board() const { return board.get(); }
  PhaseBase* Phase() const { return phase.get(); }
  const MatchLogView& LogView() const { return logView; }
  const PileView& Piles() const { return piles; }

 private:
  // Declared in this order so the phase goes before the board it points at.
  std::unique_ptr<Kartova_Board> board;
  std::unique_ptr<PhaseBase> phase;
  PhaseId phaseId = PhaseId::Ini;
  MatchLogView logView;
  PileView piles;
};
