#include "match/ShuffleRandom.h"

#include "platform/Kit.h"

bool ShuffleRandom::seeded = false;
uint32_t ShuffleRandom::state = 1;

int ShuffleRandom::Next() {
  if (!seeded) Seed(static_cast<uint32_t>(GetNowCount()));
  // A 32-bit linear congruential step; the high bits carry the randomness.
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

void ShuffleRandom::Seed(const uint32_t seed) {
  state = seed;
  seeded = true;
}
