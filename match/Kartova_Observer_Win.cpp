#include "match/Kartova_Observer_Win.h"

#include "match/MatchRecord.h"
#include "platform/Kit.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {
constexpr int kHoldMs = 2000;
}  // namespace

Kartova_Observer_Win::~Kartova_Observer_Win() {
  if (resultPicture != nullptr) board->RemoveOverlay(resultPicture.get());
  if (summary != nullptr) board->RemoveOverlay(summary.get());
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
  MatchRecord::AddMatch(MatchRecord::DefaultPath(), board->opponents, w->isHuman);
  StopSoundMem(board->sound.CurrentMusic());
  step = &Kartova_Observer_Win::HoldResult;
  return 0;
}

int Kartova_Observer_Win::HoldResult() {
  if (waitStartMs == 0) waitStartMs = NowMs();
  if (NowMs() - waitStartMs <= kHoldMs && !IsConfirm()) return 0;
  board->RemoveOverlay(resultPicture.get());
  resultPicture.reset();
  // The figures of the match stay on the table until the player goes on.
  MatchRecord record;
  record.Load(MatchRecord::DefaultPath());
  summary = std::make_unique<MatchSummary>(*board, record);
  board->AddOverlay(summary.get());
  step = &Kartova_Observer_Win::AwaitInput;
  return 0;
}

int Kartova_Observer_Win::AwaitInput() { return IsConfirm() || IsCancel() ? 1 : 0; }
