/*
 * Turns a match result into one line of space-separated numbers with the failure text at its end,
 * and back again. The line holds no field names, so both directions must walk the fields in the
 * same order. Look-ahead times and the kept history are not carried.
 */
#include "MatchRecord.h"

#include <sstream>

std::string EncodeMatch(const int index, const MatchResult& r) {
  std::ostringstream s;
  s << index << ' ' << r.seed << ' ' << r.finished << ' ' << r.winnerSeat << ' ' << r.rounds << ' ' << r.frames << ' '
    << r.failedRound << ' ' << r.failedSeat << ' ' << r.seating.size() << ' ' << r.victoryPoints.size();
  for (const SeatChoice& seat : r.seating) s << ' ' << seat.characterId << ' ' << seat.level;
  for (size_t seat = 0; seat < r.victoryPoints.size(); ++seat) {
    s << ' ' << r.victoryPoints[seat] << ' ' << r.cardsOwned[seat];
    for (const int owned : r.ownedByKind[seat]) s << ' ' << owned;
  }
  // No count goes ahead of these: the reader takes one entry per seat of the seating.
  for (const CardUses& uses : r.uses)
    for (const CardUse& use : uses) s << ' ' << use.bought << ' ' << use.played << ' ' << use.upgraded;
  // The failure text last: it is the rest of the line.
  s << ' ' << r.failure << '\n';
  return s.str();
}

bool DecodeMatch(const std::string& line, int& index, MatchResult& r) {
  std::istringstream s(line);
  // ended is 0 for a match that broke off early, which has seats but no end figures.
  size_t seats = 0, ended = 0;
  if (!(s >> index >> r.seed >> r.finished >> r.winnerSeat >> r.rounds >> r.frames >> r.failedRound >> r.failedSeat >>
        seats >> ended))
    return false;
  r.seating.assign(seats, SeatChoice{});
  for (SeatChoice& seat : r.seating) s >> seat.characterId >> seat.level;
  r.victoryPoints.assign(ended, 0);
  r.cardsOwned.assign(ended, 0);
  r.ownedByKind.assign(ended, CardsByKind{});
  for (size_t seat = 0; seat < ended; ++seat) {
    s >> r.victoryPoints[seat] >> r.cardsOwned[seat];
    for (int& owned : r.ownedByKind[seat]) s >> owned;
  }
  r.uses.assign(seats, CardUses{});
  for (CardUses& uses : r.uses)
    for (CardUse& use : uses) s >> use.bought >> use.played >> use.upgraded;
  // A failed stream stays failed, so this one test covers the reads above; index and r may be
  // overwritten by then.
  if (!s) return false;
  s.get();  // the space before the failure text
  std::getline(s, r.failure);
  return true;
}
