/*
 * Keeps a match as its seed, its number of seats and its decisions, one short word each. Write
 * turns decisions into words with Word; Read turns them back with FromWord, starts a new match
 * from the seed and applies them one by one, so the rules themselves judge each step. RestPoint
 * finds how many decisions to keep so that a replay does not end inside a card's effect.
 */
#include "rules/MatchHistory.h"

#include <charconv>
#include <sstream>

namespace {

// A decision's letter, and whether a number follows it.
struct KindWord {
  DecisionKind kind;
  char letter;
  bool valued;
};
// Word and FromWord both work from this table, so each letter must stay unique, and changing one
// alters how kept histories read.
constexpr KindWord kWords[] = {
    {DecisionKind::kPlay, 'a', true},       {DecisionKind::kEndActions, 'A', false},
    {DecisionKind::kBuy, 'b', true},        {DecisionKind::kUndoBuy, 'u', false},
    {DecisionKind::kEndBuys, 'B', false},   {DecisionKind::kTarget, 't', true},
    {DecisionKind::kUpgrade, 'g', true},
};

}  // namespace

// While a target or an upgrade is awaited, the count stops before the card that asked. After a2 t1
// a0 with a0 waiting, it is 2, and a replay ends where a0 could be chosen.
size_t MatchHistory::RestPoint(const MatchModel& match) {
  const std::vector<Decision>& all = match.Decisions();
  if (match.Awaiting() != Ask::kTarget && match.Awaiting() != Ask::kUpgrade) return all.size();
  // The effect that waits was started by the last card played.
  for (size_t k = all.size(); k > 0; --k)
    if (all[k - 1].kind == DecisionKind::kPlay) return k - 1;
  return 0;
}

std::string MatchHistory::Word(const Decision& d) {
  for (const KindWord& w : kWords)
    if (w.kind == d.kind) return w.valued ? w.letter + std::to_string(d.value) : std::string(1, w.letter);
  return "";
}

// Reads b5 as buying kind 5 and g-1 as trading nothing; A3 is refused because A takes no number.
bool MatchHistory::FromWord(const std::string& word, Decision& out) {
  if (word.empty()) return false;
  for (const KindWord& w : kWords) {
    if (w.letter != word[0]) continue;
    if (!w.valued) {
      if (word.size() != 1) return false;
      out = {w.kind, -1};
      return true;
    }
    int value = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data() + 1, end, value);
    // The values are hand indices, card kinds and seats: small.
    if (error != std::errc() || stop != end || word.size() == 1 || value < -1 || value > 999) return false;
    out = {w.kind, value};
    return true;
  }
  return false;
}

std::string MatchHistory::Write(const MatchModel& match, const size_t count) {
  std::string text = kHeader;
  text += "\nseed ";
  text += std::to_string(match.Seed());
  text += " seats ";
  text += std::to_string(match.SeatCount());
  text += "\ndecisions";
  const std::vector<Decision>& all = match.Decisions();
  // A count beyond the decisions made writes them all.
  for (size_t k = 0; k < count && k < all.size(); ++k) {
    text += ' ';
    text += Word(all[k]);
  }
  text += '\n';
  return text;
}

std::string MatchHistory::Read(const std::string& text, const CardSet& cards, MatchModel& out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return "not a match history of this version";
  unsigned long long seed = 0;
  int seats = 0;
  {
    std::getline(in, line);
    std::istringstream words(line);
    std::string seedWord, seatsWord, rest;
    // A further word on the line is refused too.
    if (!(words >> seedWord >> seed >> seatsWord >> seats) || seedWord != "seed" || seatsWord != "seats" ||
        (words >> rest))
      return "the seed line is damaged";
    if (seed > 0xFFFFFFFFull || seats < 1 || seats > MatchModel::kMaxSeats) return "the seed line holds a value out of range";
  }
  if (!std::getline(in, line)) return "the decisions line is missing";
  std::istringstream words(line);
  std::string word;
  if (!(words >> word) || word != "decisions") return "the decisions line is damaged";
  // The seed and seats must be the original ones, and Start must come first: hand indices in the
  // decisions mean the same cards only after the same deal.
  MatchModel m(cards, seats, static_cast<uint32_t>(seed));
  m.Start();
  size_t count = 0;
  while (words >> word) {
    Decision d;
    // Counted before the word is read or applied, so an overlong text stops at the limit.
    if (++count > kMostDecisions) return "it holds too many decisions";
    if (!FromWord(word, d)) return "decision " + std::to_string(count) + " (" + word.substr(0, 8) + ") is not a decision";
    // Each decision is applied to the state the earlier ones left, so one refusal ends the
    // reading.
    if (!m.Apply(d)) return "decision " + std::to_string(count) + " (" + word + ") is not one the match allows";
  }
  const std::string broken = m.Check();
  if (!broken.empty()) return broken;
  out = std::move(m);
  return "";
}
