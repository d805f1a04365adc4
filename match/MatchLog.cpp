/*
 * Turns each reported event into one finished line of text and appends it to entries, stamped with
 * its kind, the current turn and a character. The reporting methods all leave at once while
 * enabled is false, before any text is built, and otherwise go through Add. TurnBegins sets the
 * turn that later entries carry, so it has to come before the events of its turn.
 */
#include "match/MatchLog.h"

#include <utility>

#include "match/CharacterName.h"
#include "match/Kartova_Player.h"
#include "system/SystemContext.h"

namespace {

std::string Who(const Kartova_Player& p) { return CharacterName(p.characterId); }

// A card kind by name, in the brackets the game's texts quote names with.
std::string Card(const int id) { return "「" + SystemContext::Instance().cards.Name(id) + "」"; }

std::string Count(const int n) { return std::to_string(n) + "枚"; }

}  // namespace

// Leaves enabled as it was, so a silenced log stays silent in the next match.
void MatchLog::Clear() {
  entries.clear();
  turn = 1;
}

const LogEntry* MatchLog::LatestAction() const {
  // After a purchase, a cleanup and a reshuffle this gives the purchase; once the next turn line
  // is in, it gives that, since kTurn is not passed over. The pointer leads into entries and holds
  // only until the next Add or Clear.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->kind != LogKind::kCleanup && it->kind != LogKind::kReshuffle && it->kind != LogKind::kSpeech) return &*it;
  return nullptr;
}

void MatchLog::Add(const LogKind kind, const int characterId, std::string text) {
  // The oldest quarter goes in one step, so the costly shift of the vector is rare: at 4000
  // entries 1000 are erased, the new one becomes the 3001st, and the next 999 shift nothing.
  if (entries.size() >= kMaxEntries) entries.erase(entries.begin(), entries.begin() + kMaxEntries / 4);
  entries.push_back(LogEntry{kind, turn, characterId, std::move(text)});
}

void MatchLog::TurnBegins(const int number, const Kartova_Player& p) {
  if (!enabled) return;
  // Set before Add, which stamps the entry with it.
  turn = number;
  Add(LogKind::kTurn, p.characterId, "―― " + std::to_string(number) + "巡目　" + Who(p) + "の番 ――");
}

void MatchLog::Played(const Kartova_Player& p, const int cardId) {
  if (!enabled) return;
  Add(LogKind::kPlay, p.characterId, Who(p) + "が" + Card(cardId) + "を使った");
}

void MatchLog::Bought(const Kartova_Player& p, const int cardId) {
  if (!enabled) return;
  Add(LogKind::kBuy, p.characterId, Who(p) + "が" + Card(cardId) + "を買った");
}

void MatchLog::BuyUndone(const Kartova_Player& p, const int cardId) {
  if (!enabled) return;
  Add(LogKind::kUndo, p.characterId, Who(p) + "が" + Card(cardId) + "の購入を取り消した");
}

void MatchLog::Targeted(const Kartova_Player& owner, const Kartova_Player& victim, const int cardId) {
  if (!enabled) return;
  Add(LogKind::kTarget, owner.characterId, Who(owner) + "の" + Card(cardId) + "が" + Who(victim) + "をねらった");
}

void MatchLog::Lost(const Kartova_Player& victim, const int lostId, const Kartova_Player& owner, const int cardId) {
  if (!enabled) return;
  Add(LogKind::kLoss, victim.characterId,
      Who(victim) + "は" + Card(lostId) + "を失った（" + Who(owner) + "の" + Card(cardId) + "）");
}

void MatchLog::Spared(const Kartova_Player& victim, const Kartova_Player& owner, const int cardId) {
  if (!enabled) return;
  // Filed as kLoss like a real loss, so the kind alone does not tell whether a card went.
  Add(LogKind::kLoss, victim.characterId,
      Who(victim) + "は何も失わなかった（" + Who(owner) + "の" + Card(cardId) + "）");
}

void MatchLog::TookResources(const Kartova_Player& owner, const Kartova_Player& victim, const int amount) {
  if (!enabled) return;
  Add(LogKind::kGain, owner.characterId,
      Who(owner) + "は" + Who(victim) + "から資源を" + std::to_string(amount) + "奪った");
}

void MatchLog::RankGained(const Kartova_Player& p, const int place) {
  if (!enabled) return;
  const std::string n = std::to_string(place);
  // The place is also the amount: third place reads as 3 resources and 3 cards.
  Add(LogKind::kGain, p.characterId, Who(p) + "は" + n + "位：資源＋" + n + "、カード＋" + n);
}

void MatchLog::TurnDiscarded(const Kartova_Player& p, const int count) {
  if (!enabled) return;
  Add(LogKind::kCleanup, p.characterId, Who(p) + "は場と手札の" + Count(count) + "を捨て札にした");
}

void MatchLog::VictoriesDiscarded(const Kartova_Player& p, const int count) {
  if (!enabled) return;
  Add(LogKind::kDiscard, p.characterId, Who(p) + "は勝利カード" + Count(count) + "を捨てて引き直した");
}

void MatchLog::Upgraded(const Kartova_Player& p, const int fromId, const int toId) {
  if (!enabled) return;
  Add(LogKind::kUpgrade, p.characterId,
      toId < 0 ? Who(p) + "は" + Card(fromId) + "を手放した"
               : Who(p) + "は" + Card(fromId) + "を" + Card(toId) + "に変えた");
}

void MatchLog::Reshuffled(const Kartova_Player& p, const int count) {
  if (!enabled) return;
  Add(LogKind::kReshuffle, p.characterId, Who(p) + "は捨て札" + Count(count) + "を切り直して山札にした");
}

void MatchLog::Won(const Kartova_Player& p, const int points, const int turns) {
  if (!enabled) return;
  // The round count in the text is the caller's turns; the entry's own stamp is still the turn
  // last set by TurnBegins.
  Add(LogKind::kWin, p.characterId,
      Who(p) + "の勝ち！（" + std::to_string(points) + "点・" + std::to_string(turns) + "巡）");
}

void MatchLog::Said(const Kartova_Player& p, const std::string& line) {
  if (!enabled) return;
  Add(LogKind::kSpeech, p.characterId, Who(p) + "「" + line + "」");
}
