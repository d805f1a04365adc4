#include "match/Scene_Kartova.h"

#include "match/PhaseFactory.h"
#include "match/PhaseId.h"

Scene_Kartova::Scene_Kartova() : phase(CreatePhase(kPhaseIni, board)) {}

int Scene_Kartova::Update() {
  if (phase == nullptr) return 1;
  if (phase->Update() == 1) {
    const int id = phase->NextScene();
    std::unique_ptr<SceneBase> next = id >= kPhaseIni && id <= kPhaseReward ? CreatePhase(id, board) : nullptr;
    phase->Finish();
    phase = std::move(next);
  }
  // Drawn also on the frame the phase changed or the last one ended.
  board->Draw();
  return 0;
}
