#pragma once

#include <vector>

#include "rules/AiProfile.h"
#include "cards/Kartova_AI_Base.h"

class Kartova_Player;

// A computer player: plays the best card of its action list that it holds, buys the earliest
// affordable entry of its shopping list (using the entry up), and makes every other choice at
// random with the kit's GetRand, unless the profile's rules say otherwise.
class Kartova_AI_CPU : public Kartova_AI_Base {
 public:
  // Copies the lists of characterId * 100 + level from the computer players' table (both empty
  // when the table has no such key) and its rules; owner is the player it decides for, whose
  // points the rules read (none: the rules stay unused).
  Kartova_AI_CPU(int characterId, int level, const Kartova_Player* owner = nullptr);
  int ChooseAction(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseBuy(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseDiscard(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseTarget(const std::vector<Kartova_Player*>& candidates, int mode, Kartova_Player** out) override;

  std::vector<int> actList;
  std::vector<int> buyList;
  AiProfile rules;  // only the rules are read from it

 private:
  // The victory card the rules buy before the list, or nullptr.
  Kartova_Card* RuleBuy(const std::vector<Kartova_Card*>& candidates) const;
  // Buy, discard and upgrade share one rule: the shopping list in mode 1, chance in mode 0.
  int ChooseFromList(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out);

  const Kartova_Player* owner;
};
