#include "MatchRunner.h"

#include "cards/Kartova_AI_CPU.h"
#include "cards/Kartova_Card.h"
#include "match/Kartova_Observer_Act.h"
#include "match/Kartova_Observer_Set.h"
#include "match/Kartova_Observer_Start.h"
#include "match/Kartova_Observer_Win.h"
#include "match/Scene_Kartova.h"
#include "match/ShuffleRandom.h"
#include "platform/Kit.h"
#include "platform/TestDriver.h"
#include "system/SystemContext.h"

namespace {

constexpr int kFrameMs = 16;
// Every match starts at the same clock, so a match replayed alone sees the same frame times.
constexpr int kMatchStartMs = 1000;
// The finishing button's top-left corner: a hit even when its picture is absent (its edges
// count as inside), and no face lies there.
constexpr int kDoneButtonX = 0;
constexpr int kDoneButtonY = 492;
// A held key's frame counter wraps to 0 after 255 frames, and on that frame the key reads as up:
// a slide starting then would run its full time. The right Ctrl goes down half a wrap after the
// left one, so one of the two always reads as held.
constexpr long kSecondCtrlFrame = 128;
// A phase that has not changed in this many frames has stopped making progress.
constexpr long kStallFrames = 100000;

// The shuffle gets its own stream, not a copy of GetRand's.
uint32_t ShuffleSeed(uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7FEB352Du;
  seed ^= seed >> 15;
  seed *= 0x846CA68Bu;
  seed ^= seed >> 16;
  return seed;
}

// A rival's controller that also counts what it decides for the report.
class CountingRival : public Kartova_AI_CPU {
 public:
  CountingRival(const SeatChoice& seat, const Kartova_Player* owner, CardUses& counts)
      : Kartova_AI_CPU(seat.characterId, seat.level, owner), uses(counts) {}
  int ChooseAction(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) override {
    const int status = Kartova_AI_CPU::ChooseAction(candidates, mode, out);
    return Count(status, *out, &CardUse::played);
  }
  int ChooseBuy(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) override {
    const int status = Kartova_AI_CPU::ChooseBuy(candidates, mode, out);
    return Count(status, *out, &CardUse::bought);
  }
  int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) override {
    const int status = Kartova_AI_CPU::ChooseUpgrade(candidates, mode, out);
    return Count(status, *out, &CardUse::upgraded);
  }

 private:
  int Count(const int status, const Kartova_Card* chosen, int CardUse::*figure) {
    if (status == 0 && chosen != nullptr && chosen->record.id >= 0 && chosen->record.id < kCardKinds)
      ++(uses[static_cast<size_t>(chosen->record.id)].*figure);
    return status;
  }
  CardUses& uses;
};

template <typename Phase>
bool Is(PhaseBase* phase) {
  return dynamic_cast<Phase*>(phase) != nullptr;
}

}  // namespace

MatchRunner::MatchRunner(const int limit) : roundLimit(limit) {}

void MatchRunner::Frame(Scene_Kartova& scene) {
  testdriver::AdvanceClock(kFrameMs);
  SystemContext::Instance().Update();
  scene.Update();
}

MatchResult MatchRunner::Play(const std::vector<SeatChoice>& seating, const uint32_t seed) {
  MatchResult result;
  result.seed = seed;
  result.seating = seating;
  result.uses.assign(seating.size(), CardUses{});
  testdriver::SeedRand(seed);
  ShuffleRandom::Seed(ShuffleSeed(seed));
  testdriver::SetClock(kMatchStartMs);
  testdriver::ReleaseAllKeys();
  testdriver::SetMouse(kDoneButtonX, kDoneButtonY);
  // A pass with nothing held: the hold counters start from zero in every match.
  SystemContext::Instance().Update();

  Scene_Kartova scene;
  scene.Board()->watched = false;
  scene.Board()->log.enabled = false;
  PhaseBase* seen = scene.Phase();
  bool seatZeroReady = false;
  long sinceChange = 0;
  leftCtrlFrame = -1;
  for (;;) {
    Frame(scene);
    ++result.frames;
    if (leftCtrlFrame >= 0 && result.frames - leftCtrlFrame == kSecondCtrlFrame)
      testdriver::SetKey(KEY_INPUT_RCONTROL, true);
    Kartova_PlayerList& players = scene.Board()->players;
    // The start phase makes seat 0 the human in its first step; no one asks a controller
    // before the action phase, so the swap lands before the first decision. Every seat gets
    // the counting controller of its rival.
    if (!seatZeroReady && players.Count() > 0) {
      for (size_t seat = 0; seat < players.players.size() && seat < seating.size(); ++seat) {
        Kartova_Player& p = *players.players[seat];
        if (seat == 0) p.SetController(seating[0].characterId, seating[0].level);
        p.controller = std::make_unique<CountingRival>(seating[seat], &p, result.uses[seat]);
      }
      seatZeroReady = true;
    }
    if (scene.Phase() != seen) {
      seen = scene.Phase();
      sinceChange = 0;
      if (!OnPhase(scene, seating, result)) break;
    } else if (++sinceChange == kStallFrames) {
      result.failure = "no phase change in " + std::to_string(kStallFrames) + " frames";
      result.failedRound = players.turn;
      result.failedSeat = players.current;
      break;
    }
  }
  const Kartova_PlayerList& players = scene.Board()->players;
  for (const auto& p : players.players) {
    result.victoryPoints.push_back(p->victoryPoints);
    result.cardsOwned.push_back(p->cardCount);
    CardsByKind owned{};
    for (int zone = kZoneDeck; zone <= kZoneDiscard; ++zone)
      for (const auto& card : p->Zone(static_cast<ZoneLayout>(zone)).Entries())
        if (card->record.id >= 0 && card->record.id < kCardKinds) ++owned[static_cast<size_t>(card->record.id)];
    result.ownedByKind.push_back(owned);
  }
  return result;
}

bool MatchRunner::OnPhase(Scene_Kartova& scene, const std::vector<SeatChoice>& seating, MatchResult& result) {
  PhaseBase* const phase = scene.Phase();
  Kartova_Board& board = *scene.Board();
  if (phase == nullptr) {
    result.failure = "the card game ended without a winner";
    return false;
  }
  if (Is<Kartova_Observer_Set>(phase)) {
    // The selection screen: the opponents are set straight into the board (the screen only
    // appends the faces clicked, none here), then Enter over the finishing button ends it.
    board.opponents.clear();
    for (size_t seat = 1; seat < seating.size(); ++seat)
      board.opponents.emplace_back(seating[seat].characterId, seating[seat].level);
    testdriver::SetKey(KEY_INPUT_RETURN, true);
    return true;
  }
  if (Is<Kartova_Observer_Start>(phase)) {
    testdriver::SetKey(KEY_INPUT_RETURN, false);
    testdriver::SetKey(KEY_INPUT_LCONTROL, true);
    leftCtrlFrame = result.frames;
    return true;
  }
  // A new action phase begins every turn, so the check runs once per turn (and once after the
  // deal); a win is checked too.
  const bool won = Is<Kartova_Observer_Win>(phase);
  if (!won && !Is<Kartova_Observer_Act>(phase)) return true;
  if (!Audit(scene, result)) return false;
  const Kartova_PlayerList& players = board.players;
  if (won) {
    result.finished = true;
    result.winnerSeat = players.current;
    result.rounds = players.turn;
    return false;
  }
  if (players.turn > roundLimit) {
    result.rounds = roundLimit;
    return false;
  }
  return true;
}

bool MatchRunner::Audit(const Scene_Kartova& scene, MatchResult& result) {
  const Kartova_Board& board = *scene.Board();
  result.failure = audit.Check(board);
  if (result.failure.empty()) return true;
  result.failedRound = board.players.turn;
  result.failedSeat = board.players.current;
  return false;
}
