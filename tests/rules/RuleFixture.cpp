/*
 * Turns a hand-written seat setup into a match by writing it out as match text and parsing that
 * with MatchFile::Read against the fixed card set. A setup therefore has to satisfy the reader
 * before a test can use it. The other helpers turn a match's happenings and zones into int vectors
 * or counts that a test can compare directly.
 */
#include "rules/RuleFixture.h"

#include <sstream>
#include <stdexcept>

#include "rules/MatchFile.h"

namespace rulestest {

const CardSet& TestCards() {
  // Built on the first call and shared by later ones, so the returned reference holds until the
  // program ends.
  static const CardSet set = [] {
    CardSet s;
    // id, type, cost, resource, victory, draws, actions, buys
    const int rows[16][8] = {{0, 0, 0, 1, 0, 0, 0, 0},  {1, 0, 3, 2, 0, 0, 0, 0},  {2, 0, 6, 3, 0, 0, 0, 0},
                             {3, 1, 2, 0, 1, 0, 0, 0},  {4, 1, 5, 0, 3, 0, 0, 0},  {5, 1, 8, 0, 6, 0, 0, 0},
                             {6, 2, 2, 0, 0, 1, 2, 0},  {7, 2, 3, 2, 0, 0, 0, 1},  {8, 2, 4, 0, 0, 0, 0, 0},
                             {9, 2, 4, 0, 0, 0, 0, 0},  {10, 2, 4, 0, 0, 0, 0, 0}, {11, 2, 4, 0, 0, 3, 0, 0},
                             {12, 2, 4, 0, 0, 0, 0, 0}, {13, 2, 5, 0, 0, 0, 0, 0}, {14, 2, 5, 0, 0, 2, 1, 0},
                             {15, 2, 6, 0, 0, 0, 0, 0}};
    for (const auto& r : rows) s.Set(CardRecord{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
    return s;
  }();
  return set;
}

MatchModel Seated(const std::vector<SeatSetup>& seats, const Ask ask, const int current, const int effectCard,
                 const uint32_t seed) {
  std::ostringstream text;
  // kBuy alone is written with phase 1; any other ask gets phase 0.
  const int phase = ask == Ask::kBuy ? 1 : 0;
  // The second random number follows from the seed, so equal seeds give equal text: seed 7 writes
  // "random 7 222".
  text << MatchFile::kHeader << "\nmatch " << seats.size() << ' ' << current << " 1 " << phase << ' '
       << static_cast<int>(ask) << " -1 " << effectCard << "\nrandom " << seed << ' ' << seed * 31 + 5 << '\n';
  for (const SeatSetup& s : seats) {
    // Summed over the four zones: a deck of 5 and a hand of 2 give 7 owned.
    const size_t owned = s.deck.size() + s.hand.size() + s.playArea.size() + s.discard.size();
    text << "seat " << s.actions << ' ' << s.buys << ' ' << s.resource << ' ' << s.points << ' ' << owned << '\n';
    const std::pair<const char*, const std::vector<int>*> zones[] = {
        {"deck", &s.deck}, {"hand", &s.hand}, {"play", &s.playArea}, {"discard", &s.discard}};
    for (const auto& [name, ids] : zones) {
      text << name;
      for (const int id : *ids) text << ' ' << id;
      text << '\n';
    }
  }
  MatchModel m;
  const std::string why = MatchFile::Read(text.str(), TestCards(), m);
  // A refused setup stops the test here, with the reader's reason.
  if (!why.empty()) throw std::runtime_error("bad setup: " + why);
  return m;
}

std::vector<int> CardsOf(const MatchModel& m, const HappeningKind kind) {
  std::vector<int> ids;
  for (const Happening& h : m.Happenings())
    if (h.kind == kind) ids.push_back(h.card);
  return ids;
}

int Count(const MatchModel& m, const HappeningKind kind) { return static_cast<int>(CardsOf(m, kind).size()); }

std::vector<int> Ids(const std::vector<int8_t>& zone) { return std::vector<int>(zone.begin(), zone.end()); }

}  // namespace rulestest
