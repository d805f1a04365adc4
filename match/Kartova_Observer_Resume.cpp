#include "match/Kartova_Observer_Resume.h"

#include "cards/Kartova_Event_CardPos.h"
#include "match/MatchMusic.h"
#include "system/SystemContext.h"

namespace {

// Zones in layout order, each with how its cards lie: only the deck shows its backs.
struct ZoneOfSeat {
  std::vector<int8_t> SeatState::*cards;
  ZoneLayout layout;
  bool face;
};
constexpr ZoneOfSeat kZones[] = {
    {&SeatState::deck, kZoneDeck, false},
    {&SeatState::hand, kZoneHand, true},
    {&SeatState::playArea, kZonePlayArea, true},
    {&SeatState::discard, kZoneDiscard, true},
};

}  // namespace

Kartova_Observer_Resume::Kartova_Observer_Resume(Kartova_Board* const board, MatchModel match,
                                                 std::vector<std::pair<int, int>> seats)
    : Kartova_Observer(board, &Kartova_Observer_Resume::LayOut), kept(std::move(match)), rivals(std::move(seats)) {}

int Kartova_Observer_Resume::LayOut() {
  SystemContext& context = SystemContext::Instance();
  board->phaseBanner.pos = {0, 570};
  board->opponents = rivals;
  board->sound.PlayBGM(MatchMusic());
  board->matchStarted = true;
  board->boardVisible = true;
  board->background.Show(context.graphics.Get("cg_b", 0));
  board->log.Clear();
  board->players.Add(std::make_unique<Kartova_Player>(0, 0));
  for (const auto& [characterId, level] : rivals) board->players.Add(std::make_unique<Kartova_Player>(characterId, level));
  for (int k = 0; k < board->players.Count(); ++k) {
    Kartova_Player& p = board->Seat(k);
    p.position = {500, static_cast<float>(150 * k)};
    p.LayoutCompact();
  }
  for (int id = 0; id < CardSet::kKinds; ++id) board->supply.PushBack(std::make_unique<Kartova_Card>(id));
  board->supply.LayoutSupply();
  // kept plays with the board's card kinds (read against them by the card game).
  board->ResetModel(kept);
  board->model.ClearHappenings();
  for (int seat = 0; seat < board->model.SeatCount(); ++seat) {
    Kartova_Player& p = board->Seat(seat);
    const SeatState& state = board->model.Seat(seat);
    for (const ZoneOfSeat& zone : kZones) {
      Kartova_CardList& cards = p.Zone(zone.layout);
      for (const int8_t id : state.*zone.cards) {
        auto card = std::make_unique<Kartova_Card>(id);
        if (zone.face) card->ShowFace();
        else card->ShowBack();
        cards.PushBack(std::move(card));
      }
      cards.LayoutZone(zone.layout);
    }
    p.ShowCounters(state.Counters());
    p.controller->Watch(&board->model);
  }
  Kartova_PlayerList& list = board->players;
  list.current = board->model.Current();
  list.turn = board->model.Turn();
  Kartova_Player* const current = Current();
  current->showDetail = true;
  current->showZones = true;
  current->showTurnBanner = true;
  current->turnBannerStartMs = 0;
  board->log.TurnBegins(list.turn, *current);
  step = &Kartova_Observer_Resume::WaitTurnBanner;
  return 0;
}
