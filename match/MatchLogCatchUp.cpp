/*
 * Turns a replay's happenings into lines of the board's log, with a call for each kind that tells
 * something. Victory card discards alone are held back: Tell counts them, and the next happening
 * of another kind, or Finish after the last one, tells the run as one line.
 */
#include "match/MatchLogCatchUp.h"

#include "match/Kartova_Board.h"

void MatchLogCatchUp::Finish() {
  if (discarded > 0) board.log.VictoriesDiscarded(board.Seat(discardedSeat), discarded);
  discarded = 0;
  discardedSeat = -1;
}

void MatchLogCatchUp::Tell(const Happening& h) {
  // Done first, so the held discards reach the log before the line of what followed them. Even a
  // kind that tells nothing ends the run.
  if (h.kind != HappeningKind::kDiscarded) Finish();
  MatchLog& log = board.log;
  const Kartova_Player& p = board.Seat(h.seat);
  switch (h.kind) {
    case HappeningKind::kTurnBegins:
      // Kept for kWon, which takes its turn number from here.
      turn = h.amount;
      log.TurnBegins(turn, p);
      break;
    case HappeningKind::kPlayed: log.Played(p, h.card); break;
    case HappeningKind::kBought: log.Bought(p, h.card); break;
    case HappeningKind::kBuyUndone: log.BuyUndone(p, h.card); break;
    case HappeningKind::kTargeted: log.Targeted(p, board.Seat(h.other), h.card); break;
    case HappeningKind::kLost: log.Lost(p, h.card, board.Seat(h.other), h.amount); break;
    case HappeningKind::kSpared: log.Spared(p, board.Seat(h.other), h.amount); break;
    case HappeningKind::kTookResources: log.TookResources(p, board.Seat(h.other), h.amount); break;
    case HappeningKind::kGained: log.RankGained(p, h.amount); break;
    case HappeningKind::kDiscarded:
      discardedSeat = h.seat;
      ++discarded;
      break;
    case HappeningKind::kUpgraded: log.Upgraded(p, h.card, h.amount); break;
    case HappeningKind::kReshuffled: log.Reshuffled(p, h.amount); break;
    case HappeningKind::kTurnDiscarded:
      if (h.amount > 0) log.TurnDiscarded(p, h.amount);
      break;
    case HappeningKind::kWon: log.Won(p, h.counters.points, turn); break;
    default: break;  // deals, shuffles, draws and the phases' ends tell nothing
  }
}
