#include "cards/Kartova_Event_CardMove.h"

#include "cards/Kartova_ObjDraw_Birinear.h"
#include "match/RivalPace.h"
#include "platform/Kit.h"
#include "system/Input.h"

Kartova_Event_CardMove::Kartova_Event_CardMove(Kartova_Graph* const moved, const int duration, const int r)
    : card(moved), from(moved->pos), durationMs(duration), result(r) {
  card->chain.SetDrawer(std::make_unique<Kartova_ObjDraw_Birinear>());
}

int Kartova_Event_CardMove::Update() {
  // The queue may update an event once more after it finished (the one following a removed
  // event is not asked first); a finished slide must not start over from its beginning.
  if (finished) return result;
  if (first) {
    durationMs = rivalpace::Scaled(durationMs);
    to = card->pos;
    if (durationMs != 0)
      velocity = {(to.x - from.x) / static_cast<float>(durationMs), (to.y - from.y) / static_cast<float>(durationMs)};
    first = false;
  }
  if (IsConfirm() || IsSkip()) {
    finished = true;
    return result;
  }
  if (startMs == 0) startMs = NowMs();
  const int elapsed = NowMs() - startMs;
  if (elapsed >= durationMs) {
    finished = true;
    return result;
  }
  WakeWithin(0);  // a slow slide may stand on one pixel for a few frames
  // On the first frame elapsed is 0: the card goes back to where it came from, never drawn at
  // its target early.
  card->pos = {from.x + velocity.x * static_cast<float>(elapsed), from.y + velocity.y * static_cast<float>(elapsed)};
  return result;
}

void Kartova_Event_CardMove::OnFinish() {
  // A slide cleared before its first frame never learnt its target: the card stays where its
  // zone's layout put it, instead of jumping to the corner.
  if (!first) card->pos = to;
  card->chain.SetDrawer(std::make_unique<Kartova_ObjDraw_Base>());
}
