#include "match/Scene_Kartova.h"

#include "match/PhaseFactory.h"
#include "match/PhaseId.h"
#include "match/RivalPace.h"

Scene_Kartova::Scene_Kartova() : phase(CreatePhase(kPhaseIni, board)) {}

int Scene_Kartova::Update() {
  if (phase == nullptr) return 1;
  const Kartova_Player* current = board->players.CurrentPlayer();
  rivalpace::SetRivalTurn(current != nullptr && !current->isHuman);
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
