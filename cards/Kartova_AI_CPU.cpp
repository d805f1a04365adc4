#include "cards/Kartova_AI_CPU.h"

#include "cards/Kartova_Card.h"
#include "platform/Kit.h"
#include "system/SystemContext.h"

namespace {

template <typename T>
int PickAtRandom(const std::vector<T*>& candidates, T** out) {
  if (candidates.empty()) return 1;
  *out = candidates[static_cast<size_t>(GetRand(static_cast<int>(candidates.size()) - 1))];
  return 0;
}

}  // namespace

Kartova_AI_CPU::Kartova_AI_CPU(const int characterId, const int level) {
  if (const AiProfile* p = SystemContext::Instance().ai.Find(characterId * 100 + level)) {
    actList = p->actList;
    buyList = p->buyList;
  }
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
  return PickAtRandom(candidates, out);
}
