// Plays one match of computer players through the real card game scene, a frame at a time on
// the test driver's clock, with Ctrl held so that every slide and turn banner ends on its first
// frame. Seat 0, which the game makes the human, gets a computer controller once the start
// phase has made the players.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CardAudit.h"
#include "SimOptions.h"

class Scene_Kartova;

constexpr int kCardKinds = 16;

// How often one seat bought, played and upgraded (gave up to the resource upgrade) each kind.
struct CardUse {
  int bought = 0;
  int played = 0;
  int upgraded = 0;
};
using CardUses = std::array<CardUse, kCardKinds>;
using CardsByKind = std::array<int, kCardKinds>;

struct MatchResult {
  uint32_t seed = 0;
  std::vector<SeatChoice> seating;  // seat 0 first
  bool finished = false;          // false: the round limit came first
  int winnerSeat = -1;
  int rounds = 0;                 // the round the winner won in, or the limit
  std::vector<int> victoryPoints;  // by seat, at the end
  std::vector<int> cardsOwned;     // by seat, at the end
  std::vector<CardsByKind> ownedByKind;  // by seat, at the end
  std::vector<CardUses> uses;            // by seat
  long frames = 0;
  // Non-empty when the match broke a card invariant or stopped making progress; says what,
  // where (round and seat whose turn it was) is in failedRound and failedSeat.
  std::string failure;
  int failedRound = 0;
  int failedSeat = 0;
};

class MatchRunner {
 public:
  // The kit must be started with the test driver and the tables loaded.
  explicit MatchRunner(int roundLimit);
  // Plays a whole match with GetRand and the shuffle seeded from seed.
  MatchResult Play(const std::vector<SeatChoice>& seating, uint32_t seed);

 private:
  // One pass of the frame loop without presenting: the clock, the input, the scene.
  static void Frame(Scene_Kartova& scene);
  // What to do when the scene has moved to another phase; false once the match is over.
  bool OnPhase(Scene_Kartova& scene, const std::vector<SeatChoice>& seating, MatchResult& result);
  // Checks the cards; false (with the failure filled in) when an invariant is broken.
  bool Audit(const Scene_Kartova& scene, MatchResult& result);

  int roundLimit;
  long leftCtrlFrame = -1;  // the match frame on which the left Ctrl went down, -1 before
  CardAudit audit;
};
