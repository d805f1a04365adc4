#pragma once

#include "cards/Kartova_AI_Base.h"
#include "cards/Kartova_Graph.h"

// The human player's controller: the card under the cursor is lifted by 5 pixels, a confirm
// takes it, and a confirm on the pass area (over the phase banner) passes.
class Kartova_AI_User : public Kartova_AI_Base {
 public:
  Kartova_AI_User();
  int ChooseAction(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseBuy(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseUpgrade(const std::vector<Kartova_Card*>& candidates, int mode, Kartova_Card** out) override;
  int ChooseTarget(const std::vector<Kartova_Player*>& candidates, int mode, Kartova_Player** out) override;

  Kartova_Graph passArea;             // never drawn; the banner the player sees lies under it
  Kartova_Card* raised = nullptr;     // the lifted card, not owned

 private:
  // Lifts the last candidate under the cursor, lowering the one lifted before; returns it.
  Kartova_Card* Hover(const std::vector<Kartova_Card*>& candidates);
  void LowerRaised();
  // Action and upgrade: a card or the pass area.
  int ChooseCard(const std::vector<Kartova_Card*>& candidates, Kartova_Card** out);
};
