#include "match/Kartova_Observer_Win.h"

#include <cmath>
#include <string>

#include "match/CharacterName.h"
#include "match/MatchRecord.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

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
    board->AddOverlay(&winnerLabel);
  }
  StopSoundMem(board->sound.CurrentMusic());
  step = &Kartova_Observer_Win::HoldResult;
  return 0;
}

int Kartova_Observer_Win::HoldResult() {
  if (waitStartMs == 0) waitStartMs = NowMs();
  if (NowMs() - waitStartMs <= kHoldMs && !IsConfirm()) {
    WakeWithin(waitStartMs + kHoldMs + 1 - NowMs());
    return 0;
  }
  board->RemoveOverlay(resultPicture.get());
  resultPicture.reset();
  // The figures of the match stay on the table until the player goes on.
  summary = std::make_unique<MatchSummary>(*board, record);
  summary->recordKept = recordKept;
  board->AddOverlay(summary.get());
  board->RemoveOverlay(&winnerLabel);
  // Without a word the still table looks hung.
  nextHint.SetText("クリックで次へ");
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
  // A slow breath between half and full strength, starting full.
  const float phase = static_cast<float>(NowMs() - waitStartMs) / kPulsePeriodMs * 2 * 3.14159265f;
  nextHint.alpha = static_cast<int>(191 + 64 * std::cos(phase));
  WakeWithin(0);  // the breath never stands still, even where its strength turns
  return 0;
}
