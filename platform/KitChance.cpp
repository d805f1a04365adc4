// The clock and the random generator.
#include "platform/Kit.h"
#include "platform/KitBackend.h"
#include "platform/KitState.h"

int GetNowCount() { return kit::backend::ReadClock(); }

int GetRand(const int max) {
  if (max <= 0) return 0;
  kit::State& s = kit::Get();
  // xorshift128+: fast, and a seed fixes the whole sequence for replays and tests.
  uint64_t x = s.rand0;
  const uint64_t y = s.rand1;
  s.rand0 = y;
  x ^= x << 23;
  s.rand1 = x ^ y ^ (x >> 17) ^ (y >> 26);
  const uint64_t value = s.rand1 + y;
  // Multiply-shift maps the 32 high bits evenly enough onto 0..max.
  return static_cast<int>(((value >> 32) * (static_cast<uint64_t>(max) + 1)) >> 32);
}
