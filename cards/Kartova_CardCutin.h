#pragma once

#include "cards/DrawChain.h"
#include "cards/Kartova_Graph.h"
#include "cards/Kartova_Hint.h"

// The full-screen picture of an obstruction card while it resolves, optionally over two layers
// (layer 1 at opacity 180, then layer 0) while its target is being chosen.
class Kartova_CardCutin : public Kartova_Graph {
 public:
  explicit Kartova_CardCutin(int cardId);
  int Draw() override;

  int cutinHandle;
  int layer0Handle;
  int layer1Handle;
  bool layersOn = true;
  // On layer 0's prompt, under its question: how to choose whom the card hits.
  Kartova_Hint prompt{Hint::kChooseTarget, {40, 516, 380, 30}, HintLine::Align::Centre, {232, 218, 186}, 15};

 private:
  // Layer 1's drawing, dimmed for the cut-in's whole life: made once, not at every frame.
  DrawChain dimmed;
};
