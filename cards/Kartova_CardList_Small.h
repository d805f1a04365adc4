#pragma once

#include "cards/Kartova_Graph.h"

// A row of identical small marks standing for the cards of a hidden hand.
class Kartova_CardList_Small : public Kartova_Graph {
 public:
  Kartova_CardList_Small();
  // Draws count marks, step pixels apart from pos (truncated to whole pixels).
  int Draw() override;

  int step = 26;
  int count = 0;
};
