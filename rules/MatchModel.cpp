/*
 * Runs the match as a state machine. Each decision first checks what ask waits for, refuses a
 * choice that does not fit before touching anything, notes it, moves cards and counters of the
 * current seat, and then carries the rules on until ask names the next decision. Start leads
 * through StartTurn into the action phase, EndActionPhase opens the buy phase, and EndBuys either
 * ends the match or draws the next hand and starts the next seat's turn. All randomness comes from
 * the two seeded generators, so the same decisions in the same order rebuild the same match.
 */
#include "rules/MatchModel.h"

#include <cmath>
#include <utility>

// The seat count is clamped, not refused: 0 gives one seat, 9 gives four.
MatchModel::MatchModel(const CardSet& set, const int seatCount, const uint32_t seed)
    : cards(&set), seats(static_cast<size_t>(seatCount < 1 ? 1 : seatCount > kMaxSeats ? kMaxSeats : seatCount)) {
  // Mixed first: the linear step would deal nearly the same first shuffle from neighbouring seeds
  // (matches seeded one after another, or from a clock).
  this->seed = seed;
  shuffle.state = MixSeed(seed);
  // Two different mixes fill the upper and lower 32 bits; the cast comes before the shift so the
  // upper half is not lost.
  chance.state = static_cast<uint64_t>(MixSeed(seed ^ 0xA5A5A5A5u)) << 32 | MixSeed(seed + 0x9E3779B9u);
}

// Takes a snapshot of the seat's counters as they stand now, so callers change the counters first
// and record afterwards.
void MatchModel::Record(const HappeningKind kind, const int seat, const int card, const int index, const int amount,
                        const int other) {
  if (!recording) return;
  Happening h;
  h.kind = kind;
  h.seat = static_cast<int8_t>(seat);
  h.other = static_cast<int8_t>(other);
  h.card = static_cast<int16_t>(card);
  h.index = static_cast<int16_t>(index);
  h.amount = amount;
  h.counters = Seat(seat).Counters();
  happenings.push_back(h);
}

// Called once a decision has passed its checks and before it changes the match, so a refused
// decision leaves no entry.
void MatchModel::Note(const DecisionKind kind, const int value) {
  if (recording) decisions.push_back({kind, value});
}

void MatchModel::SetRecording(const bool on) {
  recording = on;
  // Happenings already recorded stay until they are cleared. Switching recording on again later
  // gives a list that lacks the earlier decisions and so no longer leads from the seed.
  if (!on) decisions = {};
}

bool MatchModel::Apply(const Decision& d) {
  // One operation a kind, in the kinds' order.
  using Operation = bool (*)(MatchModel&, int);
  static constexpr Operation kOperations[] = {
      [](MatchModel& m, const int v) { return m.PlayAction(v); },
      [](MatchModel& m, int) { return m.EndActions(); },
      [](MatchModel& m, const int v) { return m.Buy(v); },
      [](MatchModel& m, int) { return m.UndoBuy(); },
      [](MatchModel& m, int) { return m.EndBuys(); },
      [](MatchModel& m, const int v) { return m.ChooseTarget(v); },
      [](MatchModel& m, const int v) { return m.ChooseUpgrade(v); },
  };
  const auto k = static_cast<size_t>(d.kind);
  // The bound is tested before the table is indexed, so a kind past the last operation is refused
  // like any other bad decision.
  return k < sizeof kOperations / sizeof *kOperations && kOperations[k](*this, d.value);
}

// Walks up the list, swapping each card with one at or below its own place. It takes one number
// per card after the first, none for an empty or single-card list.
void MatchModel::Shuffle(std::vector<int8_t>& list) {
  const int n = static_cast<int>(list.size());
  for (int i = 1; i < n; ++i) {
    // The swap partner lies in 0 to i. With i = 4 and a draw of 16384, 16384 / 32767 * 5 is about
    // 2.5, so j is 2. Kept histories are played again through this arithmetic, so changing it
    // would deal them differently.
    const int k = i + 1;
    // A draw of 32767 gives k, which the modulo turns into 0.
    const int j = static_cast<int>(std::trunc(static_cast<double>(shuffle.Next()) / 32767.0 * k)) % k;
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
  }
}

// Adds to the decks without clearing them, so it belongs on a fresh match. Each seat ends with ten
// owned cards and three points, still unshuffled.
void MatchModel::Deal() {
  for (int s = 0; s < SeatCount(); ++s) {
    SeatState& p = At(s);
    const auto deal = [&](const int id, const int count) {
      for (int i = 0; i < count; ++i) {
        p.deck.push_back(static_cast<int8_t>(id));
        p.owned += 1;
        // Each starting victory card counts one point, whatever the table says it is worth.
        if (id == 3) p.points += 1;
        Record(HappeningKind::kDealt, s, id);
      }
    };
    deal(0, kStartingResources);
    deal(3, kStartingVictories);
  }
}

// The seats share one shuffle generator, so their order here is part of what a seed means.
void MatchModel::DrawFirstHands() {
  for (int s = 0; s < SeatCount(); ++s) {
    SeatState& p = At(s);
    Shuffle(p.deck);
    Record(HappeningKind::kShuffled, s);
    // The counters are set before Draw because Draw adds the worth of the resource cards it turns
    // up; resetting them afterwards would lose it.
    p.actions = 1;
    p.buys = 1;
    p.resource = 0;
    Record(HappeningKind::kNewHand, s);
    Draw(s, kHandSize);
  }
  current = 0;
  turn = 1;
  StartTurn();
}

void MatchModel::Start() {
  Deal();
  DrawFirstHands();
}

// May return with the buy phase already open, when the new hand has no action card.
void MatchModel::StartTurn() {
  Record(HappeningKind::kTurnBegins, current, -1, -1, turn);
  phase = MatchPhase::kAction;
  ContinueActions();
}

void MatchModel::Draw(const int seat, const int n) {
  SeatState& p = At(seat);
  for (int k = 0; k < n; ++k) {
    // Reshuffles only when a card is still owed. With two cards in the deck, six discarded and
    // five to draw, it draws two, shuffles the six in, draws three and leaves three. A deck
    // emptied by the last card owed stays empty.
    if (p.deck.empty()) {
      if (p.discard.empty()) break;  // the cards still owed are not drawn
      Record(HappeningKind::kReshuffled, seat, -1, -1, static_cast<int>(p.discard.size()));
      p.deck.swap(p.discard);
      Shuffle(p.deck);
      Record(HappeningKind::kShuffled, seat);
    }
    const int id = p.deck.back();
    p.deck.pop_back();
    p.hand.push_back(static_cast<int8_t>(id));
    const CardRecord& r = Card(id);
    // A resource card counts from the moment it is in hand, without being played; DiscardFromHand
    // takes the same amount off again.
    if (r.type == kCardResource) p.resource += r.resource;
    Record(HappeningKind::kDrew, seat, id);
  }
  Record(HappeningKind::kDrawDone, seat);
}

// Run after each resolved card as well as at the start of a turn. It sets ask again, which an
// effect may have left at another value.
void MatchModel::ContinueActions() {
  const SeatState& p = Seat(current);
  bool playable = false;
  for (const int8_t id : p.hand) playable |= Card(id).type == kCardAction;
  if (p.actions <= 0 || !playable) {
    EndActionPhase();
    return;
  }
  ask = Ask::kAction;
}

// Buys and resources stay as the action phase left them, since they pay for the purchases.
void MatchModel::EndActionPhase() {
  SeatState& p = At(current);
  const int moved = static_cast<int>(p.playArea.size());
  p.discard.insert(p.discard.end(), p.playArea.begin(), p.playArea.end());
  p.playArea.clear();
  phase = MatchPhase::kBuy;
  ask = Ask::kBuy;
  Record(HappeningKind::kActionsEnded, current, -1, -1, moved);
}

bool MatchModel::PlayAction(const int handIndex) {
  if (ask != Ask::kAction) return false;
  SeatState& p = At(current);
  if (handIndex < 0 || handIndex >= static_cast<int>(p.hand.size())) return false;
  const int id = p.hand[static_cast<size_t>(handIndex)];
  const CardRecord& r = Card(id);
  if (r.type != kCardAction) return false;
  Note(DecisionKind::kPlay, handIndex);
  p.hand.erase(p.hand.begin() + handIndex);
  // The card waits in the play area, not the discard pile, so a reshuffle during its own draws
  // cannot bring it back into the hand.
  p.playArea.push_back(static_cast<int8_t>(id));
  // Playing costs one action and the card may give some back: from 1, a card with actionCount 2
  // leaves 2, one with 0 leaves none and the phase closes after its effect.
  p.actions = p.actions - 1 + r.actionCount;
  p.buys += r.buyCount;
  p.resource += r.resource;
  Record(HappeningKind::kPlayed, current, id, handIndex);
  // The card's own draws come first, then its effect.
  if (r.drawCount != 0) Draw(current, r.drawCount);
  StartEffect(id);
  return true;
}

bool MatchModel::EndActions() {
  if (ask != Ask::kAction) return false;
  Note(DecisionKind::kEndActions);
  EndActionPhase();
  return true;
}

// The match goes on waiting in the buy phase even when no buys are left, so that the purchase can
// still be undone; only EndBuys moves on.
bool MatchModel::Buy(const int cardId) {
  if (ask != Ask::kBuy || cardId < 0 || cardId >= CardSet::kKinds) return false;
  SeatState& p = At(current);
  const CardRecord& r = Card(cardId);
  if (p.buys <= 0 || r.cost > p.resource) return false;
  Note(DecisionKind::kBuy, cardId);
  p.buys -= 1;
  p.resource -= r.cost;
  p.owned += 1;
  p.playArea.push_back(static_cast<int8_t>(cardId));
  Record(HappeningKind::kBought, current, cardId);
  return true;
}

bool MatchModel::UndoBuy() {
  if (ask != Ask::kBuy) return false;
  SeatState& p = At(current);
  // The action phase emptied the play area, so it holds only this turn's purchases.
  if (p.playArea.empty()) return true;
  // Noted only when something is really taken back.
  Note(DecisionKind::kUndoBuy);
  const int id = p.playArea.back();
  p.playArea.pop_back();
  p.buys += 1;
  p.resource += Card(id).cost;
  p.owned -= 1;
  Record(HappeningKind::kBuyUndone, current, id, static_cast<int>(p.playArea.size()));
  return true;
}

bool MatchModel::EndBuys() {
  if (ask != Ask::kBuy) return false;
  Note(DecisionKind::kEndBuys);
  SeatState& p = At(current);
  int gained = 0;
  // Only this turn's purchases score, and only here, so a victory card counts once however often
  // it is drawn later. At 27 points, buying one worth 3 reaches 30 and wins.
  for (const int8_t id : p.playArea)
    if (Card(id).type == kCardVictory) gained += Card(id).victory;
  p.points += gained;
  Record(HappeningKind::kBuysEnded, current, -1, -1, gained);
  if (p.points >= kWinningPoints) {
    // The match ends here; the bought cards and the hand stay where they are.
    phase = MatchPhase::kOver;
    ask = Ask::kNothing;
    winner = current;
    Record(HappeningKind::kWon, current, -1, -1, p.points);
    return true;
  }
  const int moved = static_cast<int>(p.playArea.size() + p.hand.size());
  // Purchases and the leftover hand are discarded before the new hand is drawn, so a reshuffle in
  // that draw can already deal them.
  p.discard.insert(p.discard.end(), p.playArea.begin(), p.playArea.end());
  p.discard.insert(p.discard.end(), p.hand.begin(), p.hand.end());
  p.playArea.clear();
  p.hand.clear();
  Record(HappeningKind::kTurnDiscarded, current, -1, -1, moved);
  // The next turn's resources are known from the end of this one.
  p.actions = 1;
  p.buys = 1;
  p.resource = 0;
  Record(HappeningKind::kNewHand, current);
  Draw(current, kHandSize);
  // turn counts rounds: it rises only when play passes from the last seat back to seat 0.
  if (++current >= SeatCount()) {
    current = 0;
    ++turn;
  }
  StartTurn();
  return true;
}

void MatchModel::ActionOptions(std::vector<int>& out) const {
  out.clear();
  if (ask != Ask::kAction) return;
  const SeatState& p = Seat(current);
  for (size_t i = 0; i < p.hand.size(); ++i)
    if (Card(p.hand[i]).type == kCardAction) out.push_back(static_cast<int>(i));
}

void MatchModel::BuyOptions(std::vector<int>& out) const {
  out.clear();
  if (ask != Ask::kBuy) return;
  const SeatState& p = Seat(current);
  // With no buys left the list is empty although the match still waits for a buy decision.
  if (p.buys <= 0) return;
  for (int id = 0; id < CardSet::kKinds; ++id)
    if (Card(id).cost <= p.resource) out.push_back(id);
}

void MatchModel::TargetOptions(std::vector<int>& out) const {
  out.clear();
  if (ask != Ask::kTarget) return;
  for (int s = 0; s < SeatCount(); ++s)
    if (s != current) out.push_back(s);
}

void MatchModel::UpgradeOptions(std::vector<int>& out) const {
  out.clear();
  if (ask != Ask::kUpgrade) return;
  const SeatState& p = Seat(current);
  for (size_t i = 0; i < p.hand.size(); ++i)
    if (Card(p.hand[i]).type == kCardResource && p.hand[i] != kBestResource) out.push_back(static_cast<int>(i));
}

void MatchModel::Determinize(const int viewer, ChanceGenerator& random) {
  // Reseeded before any shuffling below, which would otherwise use up the match's real sequence.
  shuffle.state = static_cast<uint32_t>(random.Next());
  chance.state = random.Next();
  for (int s = 0; s < SeatCount(); ++s) {
    SeatState& p = At(s);
    if (s == viewer) {
      Shuffle(p.deck);
      continue;
    }
    // The hand's size is seen, its cards are not: they may be any of the unseen cards.
    const size_t handSize = p.hand.size();
    // With four cards in the deck and five in hand, nine are shuffled, the last five become the
    // hand and four stay. Zone sizes and owned do not change.
    p.deck.insert(p.deck.end(), p.hand.begin(), p.hand.end());
    Shuffle(p.deck);
    p.hand.assign(p.deck.end() - static_cast<std::ptrdiff_t>(handSize), p.deck.end());
    p.deck.resize(p.deck.size() - handSize);
    // Between its turns a player's resources are those of its hand's resource cards.
    if (s == current) continue;
    p.resource = 0;
    for (const int8_t id : p.hand)
      if (Card(id).type == kCardResource) p.resource += Card(id).resource;
  }
}

// Reports the first broken rule it meets, seat by seat, with a bad card kind ahead of a wrong
// count.
std::string MatchModel::Check() const {
  for (int s = 0; s < SeatCount(); ++s) {
    const SeatState& p = Seat(s);
    size_t count = 0;
    for (const auto* zone : {&p.deck, &p.hand, &p.playArea, &p.discard}) {
      count += zone->size();
      for (const int8_t id : *zone)
        if (id < 0 || id >= CardSet::kKinds) return "seat " + std::to_string(s) + " holds a card of kind " + std::to_string(id);
    }
    if (static_cast<int>(count) != p.owned)
      return "seat " + std::to_string(s) + " has " + std::to_string(count) + " cards in its zones but owns " +
             std::to_string(p.owned);
  }
  return "";
}

// The seed and the card set are not compared; the generators' present states are.
bool MatchModel::operator==(const MatchModel& o) const {
  return seats == o.seats && current == o.current && turn == o.turn && phase == o.phase && ask == o.ask &&
         winner == o.winner && effectCard == o.effectCard && shuffle == o.shuffle && chance == o.chance;
}
