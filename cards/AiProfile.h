#pragma once

#include <vector>

// One computer character at one level: the action cards it prefers, best first, and its
// shopping list in buying order.
struct AiProfile {
  std::vector<int> actList;
  std::vector<int> buyList;
};
