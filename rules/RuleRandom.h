// The match's two generators, plain values so that a copied match draws what the original would.
#pragma once

#include <cstdint>

// The shuffle's generator: integers 0 to 32767 from a 32-bit linear congruential step, whose
// high bits carry the randomness.
struct ShuffleGenerator {
  uint32_t state = 1;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
  bool operator==(const ShuffleGenerator&) const = default;
};

// Every other chance of the rules and of the rivals (a card taken at random, a random victim):
// splitmix64, fast and with no bias worth naming for the small ranges asked.
struct ChanceGenerator {
  uint64_t state = 0;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1; n must be at least 1.
  int Below(const int n) { return static_cast<int>((Next() >> 33) * static_cast<uint64_t>(n) >> 31); }
  bool operator==(const ChanceGenerator&) const = default;
};

// A second stream from one seed, unrelated to the first.
inline uint32_t MixSeed(uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7FEB352Du;
  seed ^= seed >> 15;
  seed *= 0x846CA68Bu;
  seed ^= seed >> 16;
  return seed;
}
