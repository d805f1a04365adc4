#pragma once

#include <cstdint>
#include <vector>

#include "cards/Kartova_AI_Base.h"
#include "rules/RivalPolicy.h"

// A computer player at the table: its rival's policy decides from the match it watches, and the
// decision is handed to the phase as the table's card or player of the option taken.
class Kartova_AI_CPU : public Kartova_AI_Base {
 public:
  // The lists of characterId * 100 + level from the computer players' table (both empty when
  // the table has no such key) and its rules; its chances drawn from seed.
  Kartova_AI_CPU(int characterId, int level, uint32_t seed);
  void Watch(const MatchModel* match) override { this->match = match; }
  int ChooseAction(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseBuy(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseTarget(const std::vector<Kartova_Player*>& candidates, int mode, Kartova_Player** out) override;
  void Rehearse(const MatchModel& match) override;

  RivalPolicy policy;

 private:
  // The candidate of the option the policy took (choose asks it with the options), or pass.
  template <typename T, typename Choose>
  int Decide(const std::vector<T*>& candidates, int mode, T** out, void (MatchModel::*list)(std::vector<int>&) const,
             Choose choose);

  const MatchModel* match = nullptr;  // not owned
  std::vector<int> options;           // kept between decisions for its storage
};
