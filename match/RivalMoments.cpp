/*
 * Decides which rival, if any, speaks at a happening. See updates the turn, the points and the
 * sole leader, then tries the rules in table order until Speak accepts a cue. Speak applies the
 * talk setting and the quiet time of the speaker's seat. Happenings must arrive in the order they
 * occurred, because the turn, the leader and the seats already within reach carry over between
 * calls.
 */
#include "match/RivalMoments.h"

#include <algorithm>
#include <array>

// The cue carries its own moment, which is the one spoken. The rule's moment is used to recognise
// the lead rule in See, so both must agree.
struct RivalMoments::Rule {
  HappeningKind kind;
  RivalMoment moment;
  bool urgent;  // spoken even while a rival is quiet or a bubble shows
  // The cue the happening calls for under this rule, seat -1 for none; called after the
  // watched counters took the happening in.
  RivalCue (*when)(const RivalMoments& m, const Happening& h);
};

namespace {

constexpr int kNoSeat = -1;

}  // namespace

// Order is priority, as one happening yields at most one line: a rival that comes within reach and
// takes the lead at once speaks of the reach.
const std::vector<RivalMoments::Rule>& RivalMoments::Rules() {
  static const std::vector<Rule> rules = {
      {HappeningKind::kTargeted, RivalMoment::kObstructs, false,
       [](const RivalMoments& m, const Happening& h) {
         return RivalCue{m.IsRival(h.seat) ? h.seat : kNoSeat, RivalMoment::kObstructs, h.other};
       }},
      {HappeningKind::kTargeted, RivalMoment::kObstructed, false,
       [](const RivalMoments& m, const Happening& h) {
         // Character 0 is the human. When a rival obstructs, this rule gives no seat and the one
         // above speaks instead.
         return RivalCue{m.CharacterAt(h.seat) == 0 && m.IsRival(h.other) ? h.other : kNoSeat, RivalMoment::kObstructed, h.seat};
       }},
      {HappeningKind::kBought, RivalMoment::kFavourite, false,
       [](const RivalMoments& m, const Happening& h) {
         // The check for a negative card matters because FavouriteCard returns -1 for a character
         // without a favourite, which would otherwise match.
         const bool glad = m.IsRival(h.seat) && h.card >= 0 && h.card == FavouriteCard(m.CharacterAt(h.seat));
         return RivalCue{glad ? h.seat : kNoSeat, RivalMoment::kFavourite, kNoSeat};
       }},
      {HappeningKind::kBuysEnded, RivalMoment::kReach, false,
       [](const RivalMoments& m, const Happening& h) {
         // The reached flag is set after the rules have run, so it is still false here on the
         // first crossing. With a threshold of 24, ending a buy phase on 25 points passes once,
         // and a later 26 does not.
         if (h.seat < 0 || static_cast<size_t>(h.seat) >= m.reached.size() || m.reached[static_cast<size_t>(h.seat)] ||
             h.counters.points < m.reachFrom)
           return RivalCue{kNoSeat, RivalMoment::kReach, kNoSeat};
         // A rival that comes near says so itself; when the player does, the leading rival remarks on it.
         return m.IsRival(h.seat) ? RivalCue{h.seat, RivalMoment::kReach, kNoSeat}
                                  : RivalCue{m.LeadingRival(kNoSeat), RivalMoment::kReach, h.seat};
       }},
      {HappeningKind::kBuysEnded, RivalMoment::kLead, false,
       [](const RivalMoments& m, const Happening& h) {
         // The leader already includes this happening's points; See drops the cue if the leader
         // was the same before.
         return RivalCue{m.leader == h.seat && m.IsRival(h.seat) ? h.seat : kNoSeat, RivalMoment::kLead, kNoSeat};
       }},
      {HappeningKind::kWon, RivalMoment::kWin, true,
       [](const RivalMoments& m, const Happening& h) {
         return RivalCue{m.IsRival(h.seat) ? h.seat : kNoSeat, RivalMoment::kWin, kNoSeat};
       }},
      {HappeningKind::kWon, RivalMoment::kLose, true,
       [](const RivalMoments& m, const Happening& h) {
         // Only the player's win draws a loser's line: a rival's win already spoke.
         return RivalCue{m.IsRival(h.seat) ? kNoSeat : m.LeadingRival(h.seat), RivalMoment::kLose, h.seat};
       }},
  };
  return rules;
}

// The sizes come from the stored characters, since the parameter is already moved from; characters
// must therefore be declared before the other vectors. The -1000 puts each seat's last line far
// enough back that no quiet time holds up its first.
RivalMoments::RivalMoments(std::vector<int> characterBySeat, const int reachFrom, const RivalTalk talk)
    : characters(std::move(characterBySeat)),
      points(characters.size(), 0),
      spokeAtTurn(characters.size(), -1000),
      reached(characters.size(), false),
      reachFrom(reachFrom),
      talk(talk) {}

int RivalMoments::QuietTurns(const RivalTalk talk) {
  // Indexed by the talk setting, so a new setting needs an entry. With 3, a rival that spoke on
  // turn 5 is quiet through turn 7 and may speak again on turn 8.
  static constexpr std::array<int, 3> kQuiet = {3, 8, 0};
  return kQuiet[static_cast<size_t>(talk)];
}

int RivalMoments::FavouriteCard(const int character) {
  // 花の冠, 金のしずく, いたずら妖精, 星読み, 花かご: the cards each names in the story.
  static constexpr std::array<int, 6> kFavourite = {-1, 5, 2, 13, 14, 4};
  return character >= 0 && character < static_cast<int>(kFavourite.size()) ? kFavourite[static_cast<size_t>(character)] : -1;
}

int RivalMoments::CharacterAt(const int seat) const {
  // An unknown seat gives -1, which stays distinct from the human's 0.
  return seat >= 0 && static_cast<size_t>(seat) < characters.size() ? characters[static_cast<size_t>(seat)] : -1;
}

int RivalMoments::LeadingRival(const int except) const {
  int best = kNoSeat;
  // The strict comparison gives ties to the lowest seat, so with all points at zero the first
  // rival seat opens the match.
  for (int seat = 0; seat < static_cast<int>(characters.size()); ++seat)
    if (seat != except && IsRival(seat) && (best == kNoSeat || points[static_cast<size_t>(seat)] > points[static_cast<size_t>(best)]))
      best = seat;
  return best;
}

std::optional<RivalCue> RivalMoments::Begin(const bool rematch) {
  // Urgent skips the quiet time, but the line still counts as spoken and starts the speaker's
  // quiet time.
  return Speak({LeadingRival(kNoSeat), rematch ? RivalMoment::kRematch : RivalMoment::kStart, kNoSeat}, true);
}

std::optional<RivalCue> RivalMoments::Speak(const RivalCue cue, const bool urgent) {
  // A cue with no rival ends here, before its seat is used as an index.
  if (talk == RivalTalk::kOff || !IsRival(cue.seat)) return std::nullopt;
  int& spoke = spokeAtTurn[static_cast<size_t>(cue.seat)];
  if (!urgent && turn - spoke < QuietTurns(talk)) return std::nullopt;
  // Only an accepted cue restarts the quiet time; a refused one leaves it running.
  spoke = turn;
  return cue;
}

std::optional<RivalCue> RivalMoments::See(const Happening& h, const bool bubbleShowing) {
  // This comes before the rules so that Speak measures quiet time against the new turn.
  if (h.kind == HappeningKind::kTurnBegins) turn = h.amount;
  const bool known = h.seat >= 0 && static_cast<size_t>(h.seat) < characters.size();
  const int wasLeader = leader;
  if (known && h.kind == HappeningKind::kBuysEnded) {
    points[static_cast<size_t>(h.seat)] = h.counters.points;
    const int top = *std::max_element(points.begin(), points.end());
    // A tie at the top or all zeros means no leader: 6, 9, 9 gives none, and 12, 9, 9 gives seat
    // 0. A seat that is tied and then pulls ahead again counts as taking the lead anew.
    leader = top > 0 && std::count(points.begin(), points.end(), top) == 1
                 ? static_cast<int>(std::find(points.begin(), points.end(), top) - points.begin())
                 : kNoSeat;
  }
  std::optional<RivalCue> said;
  for (const Rule& rule : Rules()) {
    // A cue that Speak refuses leaves said empty, so later rules for the same happening still get
    // their try.
    if (rule.kind != h.kind || said) continue;
    if (bubbleShowing && !rule.urgent) continue;
    const RivalCue cue = rule.when(*this, h);
    // Taking the lead counts only when it changes hands.
    if (rule.moment == RivalMoment::kLead && wasLeader == leader) continue;
    if (cue.seat != kNoSeat) said = Speak(cue, rule.urgent);
  }
  // A seat within reach is told once, whether or not a line could be said for it.
  if (known && h.kind == HappeningKind::kBuysEnded && h.counters.points >= reachFrom) reached[static_cast<size_t>(h.seat)] = true;
  return said;
}
