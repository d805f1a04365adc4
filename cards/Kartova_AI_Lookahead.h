#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "cards/Kartova_AI_CPU.h"
#include "rules/LookaheadPolicy.h"
#include "rules/MatchModel.h"

// A rival of the level that looks ahead. Each decision is thought out on a worker thread, on a
// copy of the match, so the frame goes on: the controller answers "not yet" while it thinks and
// gives the choice on the first call after the thought is done. Its choices depend only on its
// seed and the match, never on how many frames a thought took.
class Kartova_AI_Lookahead : public Kartova_AI_CPU {
 public:
  // It plays with the lists of characterId's level 2; its chances drawn from seed.
  Kartova_AI_Lookahead(int characterId, uint32_t seed);
  // Waits for a thought under way (one decision's budget at most).
  ~Kartova_AI_Lookahead() override;
  Kartova_AI_Lookahead(const Kartova_AI_Lookahead&) = delete;
  Kartova_AI_Lookahead& operator=(const Kartova_AI_Lookahead&) = delete;

  void Watch(const MatchModel* match) override;
  void Meet(const std::vector<std::pair<int, int>>& seats) override;
  int ChooseAction(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseBuy(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseTarget(const std::vector<Kartova_Player*>& candidates, int mode, Kartova_Player** out) override;
  bool Thinking() const override { return worker.joinable(); }
  // Nothing to take again: each decision is thought out afresh from a seed of its own.
  void Rehearse(const MatchModel&) override {}

 private:
  // Starts a thought, or takes its answer: 0 while thinking (out none), else as the base says.
  template <typename T>
  int Think(const std::vector<T*>& candidates, int mode, T** out);

  uint32_t seed;
  const MatchModel* watched = nullptr;  // not owned
  std::vector<AiProfile> seatProfiles;  // every seat as it takes them to play, in seat order
  std::unique_ptr<LookaheadPolicy> policy;
  MatchModel thought;  // the copy the worker thinks on
  std::thread worker;
  std::atomic<bool> done{false};
  int answer = -1;  // the option index taken, -1 the pass
};
