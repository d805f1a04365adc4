// The rules of a match as a plain value: every player's zones as card kinds, the counters, the
// turn, the phase, what the match waits for and the seeded generators. Cheap to copy (a rival
// looks ahead on copies), comparable, and kept in a small versioned text (MatchFile.h). Every
// operation applies one decision and runs the rules on until the next decision is due,
// recording what happened (Happening.h) for the table to animate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/CardSet.h"
#include "rules/Decision.h"
#include "rules/Happening.h"
#include "rules/RuleRandom.h"

enum class MatchPhase : uint8_t { kAction, kBuy, kOver };

// What the match waits for, always from the current seat (who owns the card being resolved).
enum class Ask : uint8_t {
  kNothing,  // not dealt yet, or over
  kAction,   // an action card to play, or the end of the action phase
  kBuy,      // a card to buy, the last purchase to undo, or the end of the buy phase
  kTarget,   // whom the obstruction being resolved aims at
  kUpgrade,  // which resource card the upgrade trades, or none
};

struct SeatState {
  std::vector<int8_t> deck;  // the top card last
  std::vector<int8_t> hand;
  std::vector<int8_t> playArea;
  std::vector<int8_t> discard;
  int actions = 0;
  int buys = 0;
  int resource = 0;
  int points = 0;
  int owned = 0;  // cards in the four zones
  SeatCounters Counters() const { return {actions, buys, resource, points, owned}; }
  bool operator==(const SeatState&) const = default;
};

class MatchModel {
 public:
  static constexpr int kMaxSeats = 4;
  static constexpr int kHandSize = 5;
  static constexpr int kWinningPoints = 30;
  static constexpr int kStartingResources = 7;  // cards of kind 0 in a starting deck
  static constexpr int kStartingVictories = 3;  // cards of kind 3
  // Cards with an effect of their own beyond their numbers.
  static constexpr int kRankDraw = 8, kSwapVictories = 9, kUpgrade = 10, kObstructAll = 12, kObstructOne = 13,
                       kObstructResource = 15;
  static constexpr int kBestResource = 2;  // has no better kind after it
  static constexpr int kObstructOneLosses = 3;

  MatchModel() = default;
  // A match of seats players (1 to 4) with cards (not owned; it must outlive every copy), its
  // generators seeded from seed. Nothing is dealt yet.
  MatchModel(const CardSet& cards, int seats, uint32_t seed);

  // Deals every seat its starting deck.
  void Deal();
  // Shuffles every deck and draws the first hands; the first seat's turn begins.
  void DrawFirstHands();
  // Deal and DrawFirstHands.
  void Start();

  // The decisions, each refused (false, nothing changed) when the match does not wait for it or
  // the choice is not among the options.
  // Plays hand[handIndex], an action card, with its numbers, draws and effect.
  bool PlayAction(int handIndex);
  // Ends the action phase.
  bool EndActions();
  // Buys a card of kind cardId into the play area.
  bool Buy(int cardId);
  // Takes back the last purchase of this buy phase; true also when there was none to take back.
  bool UndoBuy();
  // Ends the buy phase: points are counted, the match is won or the next turn begins.
  bool EndBuys();
  // Aims the obstruction being resolved at a seat.
  bool ChooseTarget(int seat);
  // Trades hand[handIndex] for the next better resource kind; -1 trades nothing.
  bool ChooseUpgrade(int handIndex);
  // The decision as a value, by the operation above of its kind.
  bool Apply(const Decision& decision);
  // The decisions taken since the match was made, in order, while it records (a match read from
  // its state has none of the decisions before).
  const std::vector<Decision>& Decisions() const { return decisions; }
  // The seed the match was made with.
  uint32_t Seed() const { return seed; }

  // The options of the current decision, in the order the table offers them (filled anew).
  // Hand indices of action cards:
  void ActionOptions(std::vector<int>& out) const;
  // Card kinds that can be bought now, in supply order:
  void BuyOptions(std::vector<int>& out) const;
  // Other seats, in turn order:
  void TargetOptions(std::vector<int>& out) const;
  // Hand indices of resource cards that have a better kind:
  void UpgradeOptions(std::vector<int>& out) const;

  Ask Awaiting() const { return ask; }
  MatchPhase Phase() const { return phase; }
  int Current() const { return current; }
  int Turn() const { return turn; }
  int Winner() const { return winner; }
  // The card whose effect waits for a decision, or -1.
  int PendingEffect() const { return effectCard; }
  int SeatCount() const { return static_cast<int>(seats.size()); }
  const SeatState& Seat(const int seat) const { return seats[static_cast<size_t>(seat)]; }
  const CardSet& Cards() const { return *cards; }
  const CardRecord& Card(const int id) const { return (*cards)[id]; }

  // What viewer cannot know is dealt anew: every deck's order, and the cards of the other
  // players' hands mixed with their decks; the generators are reseeded from random, so what
  // follows is one of the matches viewer cannot tell from this one. For a look-ahead.
  void Determinize(int viewer, ChanceGenerator& random);

  // An empty string, or what breaks the match's invariants (a seat's owned count against its
  // zones, a card kind out of range).
  std::string Check() const;

  // What happened since the happenings were last cleared, in order.
  const std::vector<Happening>& Happenings() const { return happenings; }
  void ClearHappenings() { happenings.clear(); }
  // Off, nothing is recorded, neither happenings nor decisions, and the decisions so far are let
  // go: the simulator and a look-ahead pay nothing for them.
  void SetRecording(bool on);

  // Equal when the rules' state is (the happenings and recording aside).
  bool operator==(const MatchModel& other) const;

 private:
  friend class MatchFile;

  SeatState& At(const int seat) { return seats[static_cast<size_t>(seat)]; }
  void Record(HappeningKind kind, int seat, int card = -1, int index = -1, int amount = 0, int other = -1);
  void Note(DecisionKind kind, int value = -1);
  void Shuffle(std::vector<int8_t>& cards);
  // Draws up to n cards, reshuffling the discard pile when the deck runs out.
  void Draw(int seat, int n);
  // Moves hand[index] to the discard pile (an obstruction's loss or the seat's own discard).
  void DiscardFromHand(int seat, int index, HappeningKind kind, int other, int amount);
  // The action phase goes on while actions and action cards last.
  void ContinueActions();
  void EndActionPhase();
  void StartEffect(int cardId);
  void EndEffect();
  // Takes a random card of type (-1: any) from the victim's hand; false when it has none.
  bool TakeAtRandom(int victim, int type, int playedId, int* lostId);
  void ObstructAll();
  void ObstructTarget(int victim);
  void StartTurn();

  const CardSet* cards = nullptr;
  std::vector<SeatState> seats;
  int current = 0;
  int turn = 1;
  MatchPhase phase = MatchPhase::kAction;
  Ask ask = Ask::kNothing;
  int winner = -1;
  int effectCard = -1;
  ShuffleGenerator shuffle;
  ChanceGenerator chance;
  std::vector<Happening> happenings;
  std::vector<Decision> decisions;
  uint32_t seed = 0;
  bool recording = true;
};
