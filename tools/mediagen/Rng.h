#pragma once

#include <cstdint>
#include <string_view>

// A small seeded generator: every "random" choice in the media comes from one of these,
// seeded from a name, so each file is the same on every run whatever order jobs run in.
class Rng {
 public:
  explicit Rng(const std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  // Seeds from a text (a file name, a track name).
  static Rng FromName(const std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return Rng(h);
  }
  // Next raw 64-bit value (splitmix64).
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  // Uniform in [lo, hi).
  double Range(const double lo, const double hi) { return lo + (hi - lo) * Unit(); }
  // Uniform integer in [0, n).
  int Below(const int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};
