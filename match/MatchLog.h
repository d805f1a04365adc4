// What happened in the current match, in the order it happened, as Shift-JIS lines for the
// table's log view and ticker. The phases and card effects report to it where they act.
#pragma once

#include <string>
#include <vector>

class Kartova_Player;

enum class LogKind : int {
  kTurn,       // a player's turn begins
  kPlay,       // an action card is played
  kBuy,        // a card is bought
  kUndo,       // the last purchase is taken back
  kTarget,     // an obstruction picks its victim
  kLoss,       // an obstruction takes a card from a victim's hand
  kGain,       // resources taken from a victim
  kDiscard,    // cards go to the discard pile by the player's own card
  kCleanup,    // the play area and hand go to the discard pile at the end of a turn
  kUpgrade,    // a resource card is traded for the next better kind
  kReshuffle,  // the discard pile becomes the deck
  kWin,        // the match is over
  kSpeech,     // a rival says a line
};

struct LogEntry {
  LogKind kind;
  int turn;         // the turn number shown on the table when it happened
  int characterId;  // whose doing it was (the victim's for a loss)
  std::string text;
};

class MatchLog {
 public:
  // Forgets everything: a new match begins.
  void Clear();
  void TurnBegins(int turn, const Kartova_Player& p);
  void Played(const Kartova_Player& p, int cardId);
  void Bought(const Kartova_Player& p, int cardId);
  void BuyUndone(const Kartova_Player& p, int cardId);
  // The owner's obstruction cardId is aimed at victim.
  void Targeted(const Kartova_Player& owner, const Kartova_Player& victim, int cardId);
  // The victim lost lostId from hand to the owner's obstruction cardId.
  void Lost(const Kartova_Player& victim, int lostId, const Kartova_Player& owner, int cardId);
  // The victim of the owner's obstruction cardId had nothing it could lose.
  void Spared(const Kartova_Player& victim, const Kartova_Player& owner, int cardId);
  void TookResources(const Kartova_Player& owner, const Kartova_Player& victim, int amount);
  // The player's 逆転の風 found it in place (1 the leader) and gave as many resources and cards.
  void RankGained(const Kartova_Player& p, int place);
  // count cards from the play area and hand went to the discard pile at the end of the turn.
  void TurnDiscarded(const Kartova_Player& p, int count);
  // count victory cards were discarded from hand by the player's own card.
  void VictoriesDiscarded(const Kartova_Player& p, int count);
  // fromId left the game and toId (or nothing, -1) went to the discard pile.
  void Upgraded(const Kartova_Player& p, int fromId, int toId);
  void Reshuffled(const Kartova_Player& p, int count);
  void Won(const Kartova_Player& p, int points, int turns);
  // The player said line (Shift-JIS) at the table.
  void Said(const Kartova_Player& p, const std::string& line);

  const std::vector<LogEntry>& Entries() const { return entries; }
  // The latest entry, or nullptr before anything happened.
  const LogEntry* Latest() const { return entries.empty() ? nullptr : &entries.back(); }
  // The latest entry that tells of a choice or its consequence: end-of-turn discards and
  // reshuffles, which every turn has, and the rivals' lines are passed over. nullptr when there is none.
  const LogEntry* LatestAction() const;

  // A match that never ends (rivals that buy nothing) must not grow the log without bound: the
  // oldest lines give way.
  static constexpr size_t kMaxEntries = 4000;

  // False when nobody will read the log (the match simulator): nothing is written, so a match
  // pays nothing for the lines it never shows.
  bool enabled = true;

 private:
  void Add(LogKind kind, int characterId, std::string text);

  std::vector<LogEntry> entries;
  int turn = 1;
};
