// The six cards with an effect of their own, and the decisions some of them wait for.
#include "rules/MatchModel.h"

namespace {

// Two cards share kObstructTarget because both first wait for a victim; ChooseTarget tells them
// apart by effectCard.
enum class EffectKind { kNone, kRankDraw, kSwapVictories, kUpgrade, kObstructAll, kObstructTarget };

struct EffectRow {
  int cardId;
  EffectKind kind;
};
// Ties card kinds to effects. A card without a row here is played for its numbers alone.
constexpr EffectRow kEffects[] = {
    {MatchModel::kRankDraw, EffectKind::kRankDraw},       {MatchModel::kSwapVictories, EffectKind::kSwapVictories},
    {MatchModel::kUpgrade, EffectKind::kUpgrade},         {MatchModel::kObstructAll, EffectKind::kObstructAll},
    {MatchModel::kObstructOne, EffectKind::kObstructTarget}, {MatchModel::kObstructResource, EffectKind::kObstructTarget},
};

EffectKind EffectOf(const int cardId) {
  for (const EffectRow& row : kEffects)
    if (row.cardId == cardId) return row.kind;
  return EffectKind::kNone;
}

}  // namespace

// Either resolves the effect at once and falls through to EndEffect, or returns early with ask set
// and effectCard kept. In that case ChooseUpgrade or ChooseTarget finishes the work and calls
// EndEffect itself.
void MatchModel::StartEffect(const int cardId) {
  const EffectKind kind = EffectOf(cardId);
  if (kind == EffectKind::kNone) {
    ContinueActions();
    return;
  }
  effectCard = cardId;
  Record(HappeningKind::kEffectBegins, current, cardId);
  SeatState& p = At(current);
  switch (kind) {
    case EffectKind::kRankDraw: {
      // The place is one more than the number of seats with strictly more points, so ties share
      // it. With 12, 9, 9 and 4 points, a seat with 9 gains 2 resources and 2 cards, the seat with
      // 4 gains 4 of each.
      int place = 1;
      for (const SeatState& s : seats)
        if (s.points > p.points) ++place;
      p.resource += place;
      Record(HappeningKind::kGained, current, cardId, -1, place);
      Draw(current, place);
      break;
    }
    case EffectKind::kSwapVictories: {
      int swapped = 0;
      // Discarding closes the gap, so the next card slides into i; the index moves on only past a
      // card that is kept.
      for (size_t i = 0; i < p.hand.size();) {
        if (Card(p.hand[i]).type != kCardVictory) {
          ++i;
          continue;
        }
        DiscardFromHand(current, static_cast<int>(i), HappeningKind::kDiscarded, -1, cardId);
        ++swapped;
      }
      // Drawn only after the whole hand was searched, so victory cards that come up now are not
      // swapped again.
      if (swapped > 0) Draw(current, swapped);
      break;
    }
    case EffectKind::kUpgrade: {
      std::vector<int> options;
      // Must be set before UpgradeOptions, which returns nothing unless the match waits for an
      // upgrade. If there is no option, EndEffect goes on to ContinueActions, which sets ask anew.
      ask = Ask::kUpgrade;
      UpgradeOptions(options);
      if (!options.empty()) return;  // waits for the choice
      break;
    }
    case EffectKind::kObstructAll:
      ObstructAll();
      break;
    case EffectKind::kObstructTarget:
      if (SeatCount() > 1) {
        ask = Ask::kTarget;
        return;  // waits for the choice
      }
      break;  // alone at the table: nobody to aim at
    case EffectKind::kNone:
      break;
  }
  EndEffect();
}

// The happening needs effectCard, so it is recorded before the card is cleared.
void MatchModel::EndEffect() {
  Record(HappeningKind::kEffectEnds, current, effectCard);
  effectCard = -1;
  ContinueActions();
}

// The card moves between two zones of the same seat, so owned stays the same. index must be a
// valid place in the hand.
void MatchModel::DiscardFromHand(const int seat, const int index, const HappeningKind kind, const int other,
                                 const int amount) {
  SeatState& p = At(seat);
  const int id = p.hand[static_cast<size_t>(index)];
  p.hand.erase(p.hand.begin() + index);
  p.discard.push_back(static_cast<int8_t>(id));
  // A resource card takes its resources with it.
  if (Card(id).type == kCardResource) p.resource -= Card(id).resource;
  Record(kind, seat, id, index, amount, other);
}

bool MatchModel::TakeAtRandom(const int victim, const int type, const int playedId, int* const lostId) {
  const SeatState& v = Seat(victim);
  const auto fits = [&](const int8_t id) { return type < 0 || Card(id).type == type; };
  int n = 0;
  for (const int8_t id : v.hand) n += fits(id) ? 1 : 0;
  // Returns before drawing a number, so an empty try does not advance the chance generator.
  if (n == 0) return false;
  // The r-th fitting card in hand order, as the table offers them.
  int r = chance.Below(n);
  // r counts down on fitting cards only. If the hand is fitting, not fitting, fitting and r is 1,
  // the first card uses up r, the second is passed over and the third is taken.
  int index = 0;
  while (!fits(v.hand[static_cast<size_t>(index)]) || r-- > 0) ++index;
  // Read before the discard, which shifts the hand.
  if (lostId != nullptr) *lostId = v.hand[static_cast<size_t>(index)];
  DiscardFromHand(victim, index, HappeningKind::kLost, current, playedId);
  return true;
}

void MatchModel::ObstructAll() {
  // Every other player in turn order after the owner; a victim with nothing in hand ends it,
  // and the players after it are spared.
  for (int k = 1; k < SeatCount(); ++k) {
    // With four seats and seat 2 playing, the victims are 3, 0 and 1.
    const int victim = (current + k) % SeatCount();
    if (!TakeAtRandom(victim, -1, kObstructAll, nullptr)) {
      Record(HappeningKind::kSpared, victim, -1, -1, kObstructAll, current);
      break;
    }
  }
}

bool MatchModel::ChooseTarget(const int victim) {
  if (ask != Ask::kTarget || victim < 0 || victim >= SeatCount() || victim == current) return false;
  Note(DecisionKind::kTarget, victim);
  ask = Ask::kNothing;
  Record(HappeningKind::kTargeted, current, effectCard, -1, 0, victim);
  if (effectCard == kObstructOne) {
    // A victim with two cards loses both and is not reported as spared; that happens only when
    // nothing could be taken.
    int lost = 0;
    while (lost < kObstructOneLosses && TakeAtRandom(victim, -1, effectCard, nullptr)) ++lost;
    if (lost == 0) Record(HappeningKind::kSpared, victim, -1, -1, effectCard, current);
  } else {
    int lostId = -1;
    if (TakeAtRandom(victim, kCardResource, effectCard, &lostId)) {
      const int taken = Card(lostId).resource;
      // Only the card's worth goes to the current seat, and only for this turn; the card itself
      // lies in the victim's own discard pile.
      At(current).resource += taken;
      if (taken > 0) Record(HappeningKind::kTookResources, current, lostId, -1, taken, victim);
    } else {
      Record(HappeningKind::kSpared, victim, -1, -1, effectCard, current);
    }
  }
  EndEffect();
  return true;
}

bool MatchModel::ChooseUpgrade(const int handIndex) {
  if (ask != Ask::kUpgrade) return false;
  SeatState& p = At(current);
  if (handIndex >= 0) {
    if (handIndex >= static_cast<int>(p.hand.size())) return false;
    const int id = p.hand[static_cast<size_t>(handIndex)];
    if (Card(id).type != kCardResource || id == kBestResource) return false;
    Note(DecisionKind::kUpgrade, handIndex);
    // The gained kind is the supply's next pile after the card's own.
    const int gained = id + 1 < CardSet::kKinds ? id + 1 : -1;
    // The traded card leaves the match and its replacement goes to the discard pile, so it helps
    // only after a reshuffle. Kind 0 becomes kind 1 and owned is unchanged; without a next kind
    // owned drops by one, keeping Check's count right.
    p.resource -= Card(id).resource;  // the card's resources are gone for this turn
    p.hand.erase(p.hand.begin() + handIndex);
    if (gained >= 0) p.discard.push_back(static_cast<int8_t>(gained));
    else p.owned -= 1;
    Record(HappeningKind::kUpgraded, current, id, handIndex, gained);
  } else {
    // Any negative index means no trade and is noted as -1.
    Note(DecisionKind::kUpgrade, -1);
  }
  ask = Ask::kNothing;
  EndEffect();
  return true;
}
