#include "cards/Kartova_AI_Lookahead.h"

#include <algorithm>

#include "system/SystemContext.h"

namespace {

// The level whose lists the look-ahead plays with and takes the other rivals to play with.
constexpr int kListsLevel = 2;

}  // namespace

Kartova_AI_Lookahead::Kartova_AI_Lookahead(const int characterId, const uint32_t seed)
    : Kartova_AI_CPU(characterId, kListsLevel, seed), seed(seed) {}

Kartova_AI_Lookahead::~Kartova_AI_Lookahead() {
  if (worker.joinable()) worker.join();
}

void Kartova_AI_Lookahead::Watch(const MatchModel* match) {
  Kartova_AI_CPU::Watch(match);
  watched = match;
}

void Kartova_AI_Lookahead::Meet(const std::vector<std::pair<int, int>>& seats) {
  seatProfiles.clear();
  for (const auto& [characterId, level] : seats) {
    if (characterId == 0) {
      seatProfiles.push_back(MoneyFirst());
      continue;
    }
    const AiProfile* p = SystemContext::Instance().ai.Find(characterId * 100 + std::min(level, kListsLevel));
    seatProfiles.push_back(p != nullptr ? *p : AiProfile{});
  }
}

template <typename T>
int Kartova_AI_Lookahead::Think(const std::vector<T*>& candidates, const int mode, T** out) {
  *out = nullptr;
  if (candidates.empty() || mode != 1 || watched == nullptr) return 1;
  if (!worker.joinable()) {
    // Its seat is the one that decides; the policy is made at its first decision.
    if (!policy) {
      std::vector<AiProfile> profiles = seatProfiles;
      profiles.resize(static_cast<size_t>(watched->SeatCount()));
      policy = std::make_unique<LookaheadPolicy>(watched->Current(), std::move(profiles), seed);
    }
    // Each decision is thought out from a seed of its own, so that a match taken up again
    // thinks the waiting decision out as it would have.
    policy->Reseed(seed ^ MixSeed(static_cast<uint32_t>(watched->Decisions().size()) + 1u));
    thought = *watched;
    thought.SetRecording(false);
    done = false;
    worker = std::thread([this] {
      answer = policy->Choose(thought);
      done = true;
    });
    return 0;
  }
  if (!done) return 0;
  worker.join();
  if (answer < 0) return 1;
  // The table offers the rules' options in the rules' order.
  if (static_cast<size_t>(answer) >= candidates.size()) return 1;
  *out = candidates[static_cast<size_t>(answer)];
  return 0;
}

int Kartova_AI_Lookahead::ChooseAction(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  if (mode != 1) return Kartova_AI_CPU::ChooseAction(candidates, mode, out);
  return Think(candidates, mode, out);
}

int Kartova_AI_Lookahead::ChooseBuy(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  if (mode != 1) return Kartova_AI_CPU::ChooseBuy(candidates, mode, out);
  return Think(candidates, mode, out);
}

int Kartova_AI_Lookahead::ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, const int mode, Kartova_Card** out) {
  if (mode != 1) return Kartova_AI_CPU::ChooseUpgrade(candidates, mode, out);
  return Think(candidates, mode, out);
}

int Kartova_AI_Lookahead::ChooseTarget(const std::vector<Kartova_Player*>& candidates, const int mode,
                                       Kartova_Player** out) {
  if (mode != 1) return Kartova_AI_CPU::ChooseTarget(candidates, mode, out);
  return Think(candidates, mode, out);
}
