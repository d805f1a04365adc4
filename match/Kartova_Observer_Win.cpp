#include "match/Kartova_Observer_Win.h"

#include <cmath>
#include <string>

#include "match/CharacterName.h"
#include "match/MatchRecord.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"
#include "system/Hints.h"

namespace {
constexpr int kHoldMs = 2000;
constexpr float kPulsePeriodMs = 1400;
}  // namespace

Kartova_Observer_Win::~Kartova_Observer_Win() {
  if (resultPicture != nullptr) board->RemoveOverlay(resultPicture.get());
  if (summary != nullptr) board->RemoveOverlay(summary.get());
  board->RemoveOverlay(&winnerLabel);
  board->RemoveOverlay(&nextHint);
}

int Kartova_Observer_Win::ShowResult() {
  const Kartova_Player* const w = Current();
  if (resultPicture == nullptr) {
    resultPicture = std::make_unique<Kartova_Graph>();
    board->AddOverlay(resultPicture.get());
  }
  // Only whether the human won matters.
  resultPicture->Show(SystemContext::Instance().graphics.Get("cg_w", w->isHuman ? 0 : 1));
  board->sound.PlaySE(w->isHuman ? "cg_win" : "cg_lose", 30);
  board->humanWon = w->isHuman;
  // A simulated match (nobody looks) is no match the player played.
  if (board->watched) recordKept = record.AddMatch(MatchRecord::DefaultPath(), board->opponents, w->isHuman);
  if (!w->isHuman) {
    winnerLabel.SetText(std::string(CharacterName(w->characterId)) + "の勝ち");
    winnerLabel.align = Kartova_Label::Align::Centre;
    winnerLabel.anchor = {400, 380};
    winnerLabel.colour = CharacterColour(w->characterId);
    board->AddOverlay(&winnerLabel);
  }
  StopSoundMem(board->sound.CurrentMusic());
  step = &Kartova_Observer_Win::HoldResult;
  return 0;
}

int Kartova_Observer_Win::HoldResult() {
  if (waitStartMs == 0) {
    waitStartMs = NowMs();
    // The player's win stays until they click, saying so; nobody clicks in a simulated match.
    holdsForClick = board->humanWon && board->watched;
    if (holdsForClick) {
      nextHint.SetText(HintText(Hint::kNext));
      nextHint.align = Kartova_Label::Align::Centre;
      nextHint.anchor = {400, 412};  // under the result's band
      board->AddOverlay(&nextHint);
    }
  }
  if (holdsForClick) Pulse(nextHint, waitStartMs);
  if (!IsConfirm() && (holdsForClick || NowMs() - waitStartMs <= kHoldMs)) {
    if (!holdsForClick) WakeWithin(waitStartMs + kHoldMs + 1 - NowMs());
    return 0;
  }
  board->RemoveOverlay(&nextHint);
  board->RemoveOverlay(resultPicture.get());
  resultPicture.reset();
  // The figures of the match stay on the table until the player goes on.
  summary = std::make_unique<MatchSummary>(*board, record);
  summary->recordKept = recordKept;
  board->AddOverlay(summary.get());
  board->RemoveOverlay(&winnerLabel);
  // Without a word the still table looks hung.
  nextHint.SetText(HintText(Hint::kNext));
  nextHint.align = Kartova_Label::Align::Centre;
  nextHint.anchor = {400, 542};  // on the summary's bottom line
  board->AddOverlay(&nextHint);
  waitStartMs = NowMs();
  step = &Kartova_Observer_Win::AwaitInput;
  return 0;
}

int Kartova_Observer_Win::AwaitInput() {
  if (IsConfirm() || IsCancel()) {
    board->RemoveOverlay(&nextHint);
    return 1;
  }
  Pulse(nextHint, waitStartMs);
  return 0;
}

void Kartova_Observer_Win::Pulse(Kartova_Label& hint, const int sinceMs) {
  // A slow breath between half and full strength, starting full.
  const float phase = static_cast<float>(NowMs() - sinceMs) / kPulsePeriodMs * 2 * 3.14159265f;
  hint.alpha = static_cast<int>(191 + 64 * std::cos(phase));
  WakeWithin(0);  // the breath never stands still, even where its strength turns
}
