/*
 * Rebuilds a match in progress from its kept form in one long step, then waits for the turn
 * banner. Players and controllers come first, because playing the history over goes through them.
 * The resulting match becomes the board's model, and only then are card pictures made from its
 * zones, so what is shown follows the model. The match's past goes to the log and the rivals'
 * speech before its happenings are cleared.
 */
#include "match/Kartova_Observer_Resume.h"

#include "cards/Kartova_Event_CardPos.h"
#include "match/MatchLogCatchUp.h"
#include "match/MatchMusic.h"
#include "match/RivalBubble.h"
#include "system/SystemContext.h"

namespace {

// Zones in layout order, each with how its cards lie: only the deck shows its backs.
struct ZoneOfSeat {
  // A pointer to member, so that one loop in LayOut can fill all four zones of a seat.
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

Kartova_Observer_Resume::Kartova_Observer_Resume(Kartova_Board* const board, KeptMatch::Kept kept)
    : Kartova_Observer(board, &Kartova_Observer_Resume::LayOut), kept(std::move(kept)) {}

PhaseId Kartova_Observer_Resume::NextScene() const {
  return board->model.Phase() == MatchPhase::kBuy ? PhaseId::Buy : PhaseId::Act;
}

// Builds a fresh match with the kept seed and seat count, leaving the kept one untouched. Each
// controller rehearses before the decision is applied, so it sees the match as it stood when the
// choice was made.
MatchModel Kartova_Observer_Resume::PlayOver() const {
  MatchModel match(board->cardSet, kept.model.SeatCount(), kept.model.Seed());
  match.Start();
  for (const Decision& d : kept.model.Decisions()) {
    board->Seat(match.Current()).controller->Rehearse(match);
    match.Apply(d);
  }
  return match;
}

// Must run before LayOut clears the happenings. The speech is optional, and when present it is
// resumed before it recalls anything.
void Kartova_Observer_Resume::TellPast(const MatchModel& match) const {
  MatchLogCatchUp log(*board);
  RivalBubble* const speech = board->speech;
  if (speech != nullptr) speech->Resume(*board, SystemContext::Instance().settings);
  for (const Happening& h : match.Happenings()) {
    log.Tell(h);
    if (speech != nullptr) speech->Recall(*board, h);
  }
  log.Finish();
}

int Kartova_Observer_Resume::LayOut() {
  SystemContext& context = SystemContext::Instance();
  board->phaseBanner.pos = {0, 570};
  board->opponents = kept.rivals;
  board->sound.PlayBGM(MatchMusic());
  board->matchStarted = true;
  board->boardVisible = true;
  board->background.Show(context.graphics.Get("cg_b", 0));
  board->log.Clear();
  board->players.Add(std::make_unique<Kartova_Player>(0, 0));
  for (size_t k = 0; k < kept.rivals.size(); ++k) {
    const auto [characterId, level] = kept.rivals[k];
    // There may be fewer seeds than rivals: with two rivals and one seed, the second rival gets
    // none.
    const std::optional<uint32_t> seed = k < kept.seeds.size() ? std::optional<uint32_t>(kept.seeds[k]) : std::nullopt;
    board->players.Add(std::make_unique<Kartova_Player>(characterId, level, seed));
  }
  std::vector<std::pair<int, int>> seats;
  for (int k = 0; k < board->players.Count(); ++k) {
    Kartova_Player& p = board->Seat(k);
    p.position = {500, static_cast<float>(150 * k)};
    p.LayoutCompact();
    seats.emplace_back(p.characterId, p.level);
  }
  // A separate loop, since each controller is told of the whole table and the seat list is
  // complete only now.
  for (const auto& player : board->players.players) player->controller->Meet(seats);
  for (int id = 0; id < CardSet::kKinds; ++id) board->supply.PushBack(std::make_unique<Kartova_Card>(id));
  board->supply.LayoutSupply();
  // The history is played over at the table's seats, so that their controllers take their
  // decisions again; a match kept as its state starts its turn afresh.
  MatchModel match = kept.history ? PlayOver() : kept.model;
  if (kept.history) TellPast(match);
  // kept plays with the board's card kinds (read against them by the card game).
  board->ResetModel(std::move(match));
  // The past has been told by now; the phases that follow expect to take the happenings of their
  // own moves.
  board->model.ClearHappenings();
  for (int seat = 0; seat < board->model.SeatCount(); ++seat) {
    Kartova_Player& p = board->Seat(seat);
    const SeatState& state = board->model.Seat(seat);
    for (const ZoneOfSeat& zone : kZones) {
      Kartova_CardList& cards = p.Zone(zone.layout);
      // Cards are added in the order the model holds them, so the pictures match it card for card.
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
  if (board->model.Phase() == MatchPhase::kBuy) {
    // The victory cards bought this turn count once the buy phase ends.
    int pending = 0;
    // Buying raises this total card by card; here it is summed anew, so bought cards worth 3 and 5
    // show 8.
    for (const int8_t id : board->model.Seat(list.current).playArea)
      if (board->model.Card(id).type == kCardVictory) pending += board->model.Card(id).victory;
    current->ShowPendingPoints(pending);
  }
  // With a history, TellPast has already filled the log.
  if (!kept.history) board->log.TurnBegins(list.turn, *current);
  step = &Kartova_Observer_Resume::ShowPhase;
  return 0;
}

// Returns 0 each frame until the turn banner is gone, so the two banners follow one another.
int Kartova_Observer_Resume::ShowPhase() {
  if (Current()->showTurnBanner) return 0;
  board->SetPhaseBanner("cg_ph", board->model.Phase() == MatchPhase::kBuy ? 1 : 0);
  return 1;
}
