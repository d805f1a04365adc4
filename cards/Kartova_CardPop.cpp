/*
 * Runs the pop-up as a small state machine that Update advances: a newly hit card becomes target
 * and resets popState, and the same card hit again moves it on through Show and then Fade. Both
 * steps time their dwell with dwellStartMs, where 0 means not started. Track sets target before
 * Show can read its record.
 */
#include "cards/Kartova_CardPop.h"

#include "match/Kartova_Board.h"
#include "platform/Kit.h"
#include "cards/MousePoint.h"
#include "system/Input.h"
#include "system/SystemContext.h"

namespace {

constexpr int kDwellMs = 300;

}  // namespace

Kartova_CardPop::Kartova_CardPop(Kartova_Board* const owner) : board(owner) {
  pos = {425, 0};
  visible = false;
}

Kartova_CardPop::~Kartova_CardPop() { Hide(); }

void Kartova_CardPop::Hide() {
  // Repeated calls end here, so Track, Update and the destructor need not check visible first.
  if (!visible) return;
  if (board != nullptr) board->RemoveOverlay(this);
  chain.RemoveDecoration(fade);
  fade = nullptr;
  visible = false;
}

void Kartova_CardPop::Update() {
  if (board == nullptr) return;
  const Kartova_Player* player = board->players.CurrentPlayer();
  if (player == nullptr) return;
  // A computer's turn shows no pop-up; the tracking below still runs.
  if (!player->isHuman && visible) Hide();
  // The first list with a hit ends the search, so a later list cannot replace target in the same
  // frame.
  if (Track(board->supply) || Track(player->hand) || Track(player->playArea)) return;
  Hide();
  target = nullptr;
  popState = 0;  // the dwell timer keeps running: moving on does not restart it
}

bool Kartova_CardPop::Track(const Kartova_CardList& list) {
  const Vec2 mouse = MousePoint();
  const Kartova_Card* hit = nullptr;
  for (const auto& card : list.Entries())
    if (card->Contains(mouse)) hit = card.get();
  if (hit == nullptr) return false;
  if (hit == target) {
    if (popState == 0) Show();
    else if (popState == 1) Fade();
    return true;
  }
  Hide();
  target = hit;
  popState = 0;
  return true;
}

void Kartova_CardPop::Show() {
  if (dwellStartMs == 0) dwellStartMs = NowMs();
  if (NowMs() - dwellStartMs <= kDwellMs) {
    // Asks for a frame at the first millisecond that passes the test: started at 1000 and now
    // 1100, that is 201 ms away.
    WakeWithin(dwellStartMs + kDwellMs + 1 - NowMs());
    return;
  }
  Kartova_Graph::Show(SystemContext::Instance().graphics.Get("cg_cp", target->record.id));
  visible = true;
  board->AddOverlay(this);
  dwellStartMs = 0;
  // Contains needs the size that the base's Show has just set. A picture beside the cursor goes
  // straight to 2 and never fades.
  popState = Contains(MousePoint()) ? 1 : 2;
}

void Kartova_CardPop::Fade() {
  if (dwellStartMs == 0) dwellStartMs = NowMs();
  if (NowMs() - dwellStartMs <= kDwellMs) {
    WakeWithin(dwellStartMs + kDwellMs + 1 - NowMs());
    return;
  }
  // Falling from 255 to 127 at 0.64 per millisecond takes about 200 ms.
  fade = static_cast<Kartova_ObjDraw_Deco_Trans*>(
      chain.AddDecoration(std::make_unique<Kartova_ObjDraw_Deco_Trans>(255, 127, 0.64)));
  dwellStartMs = 0;
  popState = 2;
}
