// A card table on the headless kit, with the generated pictures and sounds and a card table of
// the test's own, for tests that drive zones, events, controllers and phases frame by frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/Kartova_Board.h"
#include "match/PhaseBase.h"
#include "rules/MatchModel.h"
#include "support/IdleScene.h"
#include "support/TestEnvironment.h"

namespace testsupport {

// Ids 0-2 resources worth 1, 2, 3 (costs 0, 3, 6); 3-5 victories worth 1, 3, 6 (costs 2, 5, 8);
// 6-15 actions with round numbers: 6 (+1 card +2 actions), 7 (+2 resources +1 buy), 8, 9, 10,
// 12, 13, 15 plain carriers of their effects (no numbers), 11 (+3 cards), 14 (+2 cards +1
// action).
extern const char* const kTestCards;

class TableFixture {
 public:
  // Enters a temporary data folder holding the built pictures and sounds and the given tables,
  // starts the kit and loads pictures, effects and tables.
  explicit TableFixture(const std::string& cards = kTestCards, const std::string& ai = "");
  // A board with the human and the given opponents dealt as the start phase deals them:
  // supply, ten cards each (7 of id 0, 3 of id 3) in the deck, nothing in hand.
  void Deal(const std::vector<std::pair<int, int>>& opponents = {});
  // Gives a player exactly these cards in this zone (new cards, face up), replacing what it had.
  void SetZone(Kartova_Player& p, ZoneLayout zone, const std::vector<int>& ids);
  // Makes the rules' match what the table shows (zones, counters, whose turn), waiting for
  // ask, so that a test set up on the table plays on from there. A deck's front card is drawn
  // first, as the table lists it.
  void Sync(Ask ask, int effectCard = -1);
  // One frame: the clock advances, input is read, then board and queue are left to the test.
  void Frame(int advanceMs = 16) { game->Frame(advanceMs); }

  std::unique_ptr<Game> game;
  std::unique_ptr<Kartova_Board> board;
};

// Runs a phase until it reports 1 (or a limit), drawing the board each frame; the frames run,
// or -1 when the limit passed.
int RunPhase(TableFixture& t, PhaseBase& phase, int limit = 2000);

// The ids of a zone's cards, front first.
std::vector<int> Ids(const Kartova_CardList& zone);

}  // namespace testsupport
