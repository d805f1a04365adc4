#include "match/Scene_Kartova.h"

#include <string>
#include <utility>
#include <vector>

#include "match/KeptMatch.h"
#include "match/Kartova_Observer_Resume.h"
#include "match/MatchLogFrame.h"
#include "match/MatchRecord.h"
#include "match/PhaseFactory.h"
#include "match/RivalPace.h"
#include "platform/FaultReport.h"
#include "rules/MatchHistory.h"
#include "system/SystemContext.h"

namespace {

// Where a match waits, for the run's trace: "decision 41, turn 3, seat 0 to buy".
std::string WhereItWaits(const MatchModel& model, const size_t decision) {
  static constexpr const char* kAskWords[] = {"nothing", "to act", "to buy", "to aim", "to upgrade"};
  return "decision " + std::to_string(decision) + ", turn " + std::to_string(model.Turn()) + ", seat " +
         std::to_string(model.Current()) + " " + kAskWords[static_cast<int>(model.Awaiting())];
}

// The rivals, for the run's trace: " 1 at level 0, 2 at level 3".
std::string RivalWords(const std::vector<std::pair<int, int>>& rivals) {
  std::string words;
  for (const auto& [character, level] : rivals)
    words += (words.empty() ? " " : ", ") + std::to_string(character) + " at level " + std::to_string(level);
  return words;
}

}  // namespace

Scene_Kartova::Scene_Kartova(const MatchStart start) : phase(CreatePhase(PhaseId::Ini, board)) {
  if (start != MatchStart::kKept) return;
  // The rules are read against the board's own card kinds, which the match's copies point at.
  board->cardSet = SystemContext::Instance().cards.Kinds();
  KeptMatch::Kept kept;
  std::string why;
  if (!KeptMatch::Load(KeptMatch::DefaultPath(), board->cardSet, kept, why)) return;
  keptAsState = !kept.history;
  TraceLine("match taken up at " + WhereItWaits(kept.model, kept.model.Decisions().size()));
  phase = std::make_unique<Kartova_Observer_Resume>(board.get(), std::move(kept));
  phaseId = PhaseId::Start;
  resumed = true;
  // The phase that takes the match up tells the rivals' lines said so far itself.
  speechBegun = true;
}

int Scene_Kartova::Update() {
  if (phase == nullptr || givenUp) return 1;
  const Kartova_Player* current = board->players.CurrentPlayer();
  rivalpace::SetRivalTurn(current != nullptr && !current->isHuman);
  // The log and the piles belong to the table in play: not to the selection screen, nor to
  // the reward script; the result page keeps the log (by its key) but not the piles.
  const bool inPlay = board->matchStarted && board->boardVisible && board->players.Count() > 0 &&
                      phaseId >= PhaseId::Start && phaseId <= PhaseId::Win;
  // The lines start with each match dealt, and hear the table from then on.
  board->speech = &speech;
  board->menu = &menu;
  if (phaseId < PhaseId::Start) speechBegun = false;
  if (!speechBegun && inPlay) {
    speech.Begin(*board, SystemContext::Instance().settings);
    speechBegun = true;
  }
  const bool menuAvailable = inPlay && phaseId != PhaseId::Win && board->watched && !logView.IsOpen();
  MatchMenu::Outcome outcome = MatchMenu::Outcome::kNone;
  // While the menu or the log is open the match waits: the phase neither runs nor sees the input.
  const bool menuTook = menu.Update(menuAvailable, outcome);
  if (outcome == MatchMenu::Outcome::kGiveUp) {
    // Given up is lost: the record counts it and nothing is kept to take up again.
    MatchRecord record;
    record.AddMatch(MatchRecord::DefaultPath(), board->opponents, false);
    KeptMatch::Remove(KeptMatch::DefaultPath());
    givenUp = true;
  }
  // The open log reads its input as a frame of its own, over the waiting match.
  const bool logWasOpen = logView.IsOpen();
  const bool logTook = logWasOpen || (!menuTook && logView.Update(*board, inPlay, phaseId != PhaseId::Win));
  if (!logWasOpen && logView.IsOpen()) logOpened = true;
  if (!menuTook && !logTook && phase->Update() == 1) {
    const PhaseId id = phase->NextScene();
    std::unique_ptr<PhaseBase> next = IsBuiltPhase(id) ? CreatePhase(id, board) : nullptr;
    phase->Finish();
    phase = std::move(next);
    phaseId = id;
    TraceLine(std::string("phase ") + PhaseName(id) + " turn " + std::to_string(board->model.Turn()) + " seat " +
              std::to_string(board->model.Current()));
    // A match played to its end is no longer one to take up again.
    if (id == PhaseId::Win && resumed) KeptMatch::Remove(KeptMatch::DefaultPath());
    if (id == PhaseId::Start) TraceLine("match dealt: rivals" + RivalWords(board->opponents));
    if (id == PhaseId::Win)
      TraceLine("match over: seat " + std::to_string(board->model.Winner()) + " won in turn " +
                std::to_string(board->model.Turn()));
  }
  NoteTurnStart();
  menu.OfferButton();
  piles.Update(*board, inPlay && phaseId != PhaseId::Win && !logView.IsOpen() && !menu.IsOpen());
  // Drawn also on the frame the phase changed or the last one ended.
  board->Draw();
  if (!board->watched) return 0;
  logView.DrawOnTable(*board);
  // A line still standing on a middle seat's face when the result comes would lie on its band.
  const bool overResult = phaseId == PhaseId::Win && speech.Plate().Overlaps(RivalBubble::kResultBand);
  if (inPlay && !logView.IsOpen() && !menu.IsOpen() && !overResult) speech.Draw();
  piles.Draw();
  menu.Draw();
  return 0;
}

void Scene_Kartova::NoteTurnStart() {
  // The rules run ahead of the table and wait at every decision; right after a turn begins they
  // wait for the new player's first one, which is where a kept match is taken up.
  const MatchModel& model = board->model;
  const Ask ask = model.Awaiting();
  if (ask != Ask::kAction && ask != Ask::kBuy) return;
  if (turnNoted && model.Turn() == turnStart.Turn() && model.Current() == turnStart.Current()) return;
  turnStart = model;
  turnStart.ClearHappenings();
  turnNoted = true;
}

std::unique_ptr<PushedFrame> Scene_Kartova::TakeFrameToPush() {
  const bool opened = logOpened && logView.IsOpen();
  logOpened = false;
  if (opened) return std::make_unique<MatchLogFrame>(logView, *board);
  return phase != nullptr ? phase->TakeFrameToPush() : nullptr;
}

void Scene_Kartova::KeepForLater() {
  // Nothing is kept of a match not yet dealt, already won, given up or played by nobody.
  if (!turnNoted || givenUp || !board->watched || board->model.Phase() == MatchPhase::kOver) return;
  if (keptAsState) {
    KeptMatch::SaveState(KeptMatch::DefaultPath(), turnStart, board->opponents);
    return;
  }
  std::vector<uint32_t> seeds;
  for (int seat = 1; seat < board->players.Count(); ++seat) seeds.push_back(board->Seat(seat).controllerSeed);
  if (!KeptMatch::Save(KeptMatch::DefaultPath(), board->model, board->opponents, seeds)) return;
  // Told as it will be taken up: a choice of victim or upgrade is chosen again after its card.
  const size_t rest = MatchHistory::RestPoint(board->model);
  MatchModel there(board->cardSet, board->model.SeatCount(), board->model.Seed());
  if (MatchHistory::Read(MatchHistory::Write(board->model, rest), board->cardSet, there).empty())
    TraceLine("match kept at " + WhereItWaits(there, rest));
}
