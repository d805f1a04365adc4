#include "match/Scene_Kartova.h"

#include "match/PhaseFactory.h"
#include "match/RivalPace.h"

Scene_Kartova::Scene_Kartova() : phase(CreatePhase(PhaseId::Ini, board)) {}

int Scene_Kartova::Update() {
  if (phase == nullptr) return 1;
  const Kartova_Player* current = board->players.CurrentPlayer();
  rivalpace::SetRivalTurn(current != nullptr && !current->isHuman);
  // The log and the piles belong to the table in play: not to the selection screen, nor to
  // the reward script; the result page keeps the log (by its key) but not the piles.
  const bool inPlay = board->matchStarted && board->boardVisible && board->players.Count() > 0 &&
                      phaseId >= PhaseId::Start && phaseId <= PhaseId::Win;
  // While the log is open the match waits: the phase neither runs nor sees the input.
  if (!logView.Update(*board, inPlay, phaseId != PhaseId::Win) && phase->Update() == 1) {
    const PhaseId id = phase->NextScene();
    std::unique_ptr<PhaseBase> next = IsBuiltPhase(id) ? CreatePhase(id, board) : nullptr;
    phase->Finish();
    phase = std::move(next);
    phaseId = id;
  }
  piles.Update(*board, inPlay && phaseId != PhaseId::Win && !logView.IsOpen());
  // Drawn also on the frame the phase changed or the last one ended.
  board->Draw();
  if (!board->watched) return 0;
  logView.DrawOnTable(*board);
  piles.Draw();
  logView.DrawOpen(*board);
  return 0;
}
