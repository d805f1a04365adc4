#pragma once

#include <array>
#include <string>

#include "cards/Kartova_Graph.h"

// A number shown with digit pictures: a fixed count of digits, leading zeros, digits above the
// count dropped (a two-digit score shows 105 as 05), the sign ignored.
class Kartova_Score : public Kartova_Graph {
 public:
  // Draws the digits of *value; -1 without a value.
  int Draw() override;
  // Takes the ten digit pictures of key from the registry in place of any earlier ones (once per
  // key); handle and size become digit 0's.
  void SetDigitImages(const std::string& key);

  const int* value = nullptr;  // not owned
  int digits = 0;
  int digitGap = 0;
  std::string digitKey;
  std::array<int, 10> digitImages{};  // by digit; 0 until SetDigitImages
};
