#include "cards/Kartova_AI_CPU.h"

#include "cards/Kartova_Card.h"
#include "match/Kartova_Player.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

template <typename T>
int PickAtRandom(const std::vector<T*>& candidates, T** out) {
  if (candidates.empty()) return 1;
  *out = candidates[static_cast<size_t>(GetRand(static_cast<int>(candidates.size()) - 1))];
  return 0;
}

constexpr int kWinningPoints = 30;

}  // namespace

Kartova_AI_CPU::Kartova_AI_CPU(const int characterId, const int level, const Kartova_Player* self) : owner(self) {
  if (const AiProfile* p = SystemContext::Instance().ai.Find(characterId * 100 + level)) {
    actList = p->actList;
    buyList = p->buyList;
    rules = *p;
  }
}

Kartova_Card* Kartova_AI_CPU::RuleBuy(const std::vector<Kartova_Card*>& candidates) const {
  if (owner == nullptr || (!rules.finish && rules.greenFrom < 0)) return nullptr;
  // Points count at the end of the buy phase; the cards bought so far this turn lie in the
  // play area until then.
  int points = owner->victoryPoints;
  for (const auto& bought : owner->playArea.Entries())
    if (bought->record.type == kCardVictory) points += bought->record.victory;
  Kartova_Card* cheapestWinner = nullptr;
  Kartova_Card* worthMost = nullptr;
  for (Kartova_Card* c : candidates) {
    if (c->record.type != kCardVictory) continue;
    if (points + c->record.victory >= kWinningPoints &&
        (cheapestWinner == nullptr || c->record.cost < cheapestWinner->record.cost))
      cheapestWinner = c;
    if (worthMost == nullptr || c->record.victory > worthMost->record.victory) worthMost = c;
  }
  if (rules.finish && cheapestWinner != nullptr) return cheapestWinner;
  if (rules.greenFrom >= 0 && points >= rules.greenFrom) return worthMost;
  return nullptr;
}

int Kartova_AI_CPU::ChooseAction(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  *out = nullptr;
  if (mode == 0) return PickAtRandom(candidates, out);
  if (mode != 1 || candidates.empty()) return 1;
  for (const int id : actList)
    for (Kartova_Card* c : candidates)
      if (c->record.id == id) {
        *out = c;
        return 0;
      }
  return 1;  // nothing it wants to play: the action phase ends
}

int Kartova_AI_CPU::ChooseFromList(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  *out = nullptr;
  if (mode == 0) return PickAtRandom(candidates, out);
  if (mode != 1 || candidates.empty()) return 1;
  for (auto entry = buyList.begin(); entry != buyList.end(); ++entry)
    for (Kartova_Card* c : candidates)
      if (c->record.id == *entry) {
        buyList.erase(entry);  // an entry is used up once it was bought
        *out = c;
        return 0;
      }
  return 1;
}

int Kartova_AI_CPU::ChooseBuy(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  if (mode == 1) {
    *out = RuleBuy(candidates);
    if (*out != nullptr) return 0;
  }
  return ChooseFromList(candidates, mode, out);
}

int Kartova_AI_CPU::ChooseDiscard(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  return ChooseFromList(candidates, mode, out);
}

int Kartova_AI_CPU::ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  return ChooseFromList(candidates, mode, out);
}

int Kartova_AI_CPU::ChooseTarget(const std::vector<Kartova_Player*>& candidates, const int mode, Kartova_Player** out) {
  *out = nullptr;
  if (mode != 0 && mode != 1) return 1;
  if (mode == 1 && rules.targetLeader && !candidates.empty()) {
    for (Kartova_Player* p : candidates)
      if (*out == nullptr || p->victoryPoints > (*out)->victoryPoints) *out = p;
    return 0;
  }
  return PickAtRandom(candidates, out);
}
