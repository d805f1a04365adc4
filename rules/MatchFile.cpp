/*
 * Turns a match into lines of words and back. Write puts out the header, the match line, the
 * random line, then for each seat its counters and four zones; Read takes them in exactly that
 * order, so the two must change together. Read fills a model of its own, checking ranges as it
 * goes, then has the model's Check and Consistency judge the whole before out is replaced. Each
 * failure returns its reason as text, and an empty string means success.
 */
#include "rules/MatchFile.h"

#include <sstream>

namespace {

// These names and kZoneMembers are parallel: entry z of one names the zone that entry z of the
// other reaches. Their order is also the order of the lines in the text.
constexpr const char* kZoneNames[] = {"deck", "hand", "play", "discard"};
constexpr int kZones = 4;
static_assert(sizeof kZoneNames / sizeof *kZoneNames == kZones);

std::vector<int8_t> SeatState::*const kZoneMembers[kZones] = {&SeatState::deck, &SeatState::hand,
                                                              &SeatState::playArea, &SeatState::discard};

// A line's words after its name, as integers; false when the name differs or a word is not one.
bool ReadLine(std::istream& in, const std::string& name, std::vector<long long>& values) {
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream words(line);
  std::string first;
  if (!(words >> first) || first != name) return false;
  values.clear();
  std::string word;
  while (words >> word) {
    size_t used = 0;
    try {
      // stoll throws on a word that is no number or is too large for a long long, and the catch
      // turns both into a refusal.
      values.push_back(std::stoll(word, &used));
    } catch (...) {
      return false;
    }
    // stoll stops at the first character it cannot use, so 12x would pass as 12 without this
    // comparison.
    if (used != word.size()) return false;
  }
  return true;
}

bool InRange(const long long v, const long long low, const long long high) { return v >= low && v <= high; }

// Whether the match's phase, question, pending card and winner fit together, and its counters
// are ones a match can hold: a file that says otherwise would have the table act on a card
// that is not there. "" when they do.
std::string Consistency(const MatchModel& m) {
  for (int seat = 0; seat < m.SeatCount(); ++seat) {
    const SeatState& s = m.Seat(seat);
    // Resources are left out: fewer than none only means nothing can be bought, and the table
    // acts on no card for it.
    if (s.actions < 0 || s.buys < 0 || s.points < 0) return "a seat holds a negative counter";
  }
  const bool over = m.Phase() == MatchPhase::kOver;
  // Checked both ways: a finished match needs a winner, and one in play must not have one. The
  // next check does the same for the question, which is absent exactly when the match is over.
  if (over != (m.Winner() >= 0)) return over ? "the match is over with no winner" : "the match has a winner while in play";
  if (over != (m.Awaiting() == Ask::kNothing)) return "the question does not fit the match's phase";
  // The pending card must agree with the question: none for an action or a purchase, an
  // obstruction for a target, the upgrade card for an upgrade.
  const int card = m.PendingEffect();
  const bool obstructs = card == MatchModel::kObstructOne || card == MatchModel::kObstructResource;
  switch (m.Awaiting()) {
    case Ask::kNothing:
    case Ask::kAction:
    case Ask::kBuy:
      if (card != -1) return "a card is pending with no question about it";
      if (m.Awaiting() == Ask::kAction && m.Phase() != MatchPhase::kAction)
        return "an action is asked outside the action phase";
      if (m.Awaiting() == Ask::kBuy && m.Phase() != MatchPhase::kBuy) return "a purchase is asked outside the buy phase";
      break;
    case Ask::kTarget:
      // Aiming also needs a second seat, since a lone player has nobody to aim at.
      if (m.Phase() != MatchPhase::kAction || !obstructs || m.SeatCount() < 2) return "a victim is asked with no card to aim";
      break;
    case Ask::kUpgrade:
      if (m.Phase() != MatchPhase::kAction || card != MatchModel::kUpgrade) return "an upgrade is asked with no card to make it";
      break;
  }
  return "";
}

}  // namespace

std::string MatchFile::Write(const MatchModel& m) {
  std::ostringstream out;
  out << kHeader << '\n';
  // Phase and question are written as their enumerators' numbers, so renumbering either enum would
  // change what texts already kept mean.
  out << "match " << m.SeatCount() << ' ' << m.current << ' ' << m.turn << ' ' << static_cast<int>(m.phase) << ' '
      << static_cast<int>(m.ask) << ' ' << m.winner << ' ' << m.effectCard << '\n';
  out << "random " << m.shuffle.state << ' ' << m.chance.state << '\n';
  for (const SeatState& s : m.seats) {
    out << "seat " << s.actions << ' ' << s.buys << ' ' << s.resource << ' ' << s.points << ' ' << s.owned << '\n';
    for (int z = 0; z < kZones; ++z) {
      out << kZoneNames[z];
      // The cast matters: an int8_t streamed as it is would come out as a character. An empty zone
      // is just its name, which ReadLine accepts as no values.
      for (const int8_t id : s.*kZoneMembers[z]) out << ' ' << static_cast<int>(id);
      out << '\n';
    }
  }
  return out.str();
}

std::string MatchFile::Read(const std::string& text, const CardSet& cards, MatchModel& out) {
  std::istringstream in(text);
  std::string header;
  if (!std::getline(in, header) || header != kHeader) return "not a kept match of this version";
  std::vector<long long> v;
  if (!ReadLine(in, "match", v) || v.size() != 7) return "the match line is damaged";
  // A one-seat model to start from, which carries the cards; its seats and state are overwritten
  // below.
  MatchModel m(cards, 1, 0);
  const long long seats = v[0];
  // The number of seats is checked first because the bounds for the current seat and the winner
  // derive from it. With 3 seats, the current seat runs from 0 to 2 and the winner from -1 to 2.
  // The checks come before the casts, so no enum or int receives a value outside its range.
  if (!InRange(seats, 1, MatchModel::kMaxSeats) || !InRange(v[1], 0, seats - 1) || !InRange(v[2], 1, 1000000) ||
      !InRange(v[3], 0, 2) || !InRange(v[4], 0, 4) || !InRange(v[5], -1, seats - 1) || !InRange(v[6], -1, CardSet::kKinds - 1))
    return "the match line holds a value out of range";
  m.seats.assign(static_cast<size_t>(seats), SeatState{});
  m.current = static_cast<int>(v[1]);
  m.turn = static_cast<int>(v[2]);
  m.phase = static_cast<MatchPhase>(v[3]);
  m.ask = static_cast<Ask>(v[4]);
  m.winner = static_cast<int>(v[5]);
  m.effectCard = static_cast<int>(v[6]);
  std::string line;
  if (!std::getline(in, line)) return "the random line is missing";
  {
    std::istringstream words(line);
    std::string name;
    unsigned long long shuffle = 0, chance = 0;
    // Read apart from ReadLine, whose signed values could not hold the upper half of a 64-bit
    // generator state. The shuffle state has to fit 32 bits.
    if (!(words >> name >> shuffle >> chance) || name != "random" || shuffle > 0xFFFFFFFFull)
      return "the random line is damaged";
    m.shuffle.state = static_cast<uint32_t>(shuffle);
    m.chance.state = chance;
  }
  // Counters are held far from any overflow: a match never comes near them.
  constexpr long long kMaxCounter = 1000000;
  for (SeatState& s : m.seats) {
    if (!ReadLine(in, "seat", v) || v.size() != 5) return "a seat line is damaged";
    for (const long long value : v)
      if (!InRange(value, -kMaxCounter, kMaxCounter)) return "a seat line holds a value out of range";
    s.actions = static_cast<int>(v[0]);
    s.buys = static_cast<int>(v[1]);
    s.resource = static_cast<int>(v[2]);
    s.points = static_cast<int>(v[3]);
    s.owned = static_cast<int>(v[4]);
    for (int z = 0; z < kZones; ++z) {
      if (!ReadLine(in, kZoneNames[z], v)) return std::string("a ") + kZoneNames[z] + " line is damaged";
      if (static_cast<long long>(v.size()) > kMaxCounter) return "a zone is too long";
      for (const long long id : v) {
        // Kinds 0 to 15 fit the int8_t they are stored in, and they index the card set later.
        if (!InRange(id, 0, CardSet::kKinds - 1)) return "a zone holds a card kind out of range";
        (s.*kZoneMembers[z]).push_back(static_cast<int8_t>(id));
      }
    }
  }
  const std::string broken = m.Check();
  if (!broken.empty()) return broken;
  const std::string odd = Consistency(m);
  if (!odd.empty()) return odd;
  // Replaced only after every check has passed, so a refused text leaves the caller's match as it
  // was.
  out = std::move(m);
  return "";
}
