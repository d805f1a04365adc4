#pragma once

#include <cstdint>

// The shuffle's generator: integers 0 to 32767, seeded once per run from the kit's clock at the
// first shuffle that needs a number. Kept apart from the kit's GetRand, which serves the
// computer players and the choice of music.
class ShuffleRandom {
  // Tests start each case from the state of a fresh process.
  friend class ProcessReset;

 public:
  // The next number, seeding from GetNowCount first if this run has not seeded yet.
  static int Next();
  // Starts the sequence again from seed (the match simulator replays a match by its seed).
  static void Seed(uint32_t seed);
  // True once the generator has been seeded.
  static bool Seeded() { return seeded; }

 private:
  static bool seeded;
  static uint32_t state;
};
