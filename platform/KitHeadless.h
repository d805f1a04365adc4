// Private to the headless backend and the test driver: what they keep beside the kit's state.
#pragma once

#include <vector>

#include "platform/TestDriver.h"

namespace kit::headless {

struct Driver {
  bool enabled = false;  // Enable was called
  testdriver::Options options;
  int clockMs = 0;
  int clockAdvancePerRead = 0;
  int asyncDelayFrames = 0;
  std::vector<testdriver::DrawRecord> draws;  // the frame record as the driver shows it
  std::vector<testdriver::SoundRecord> sounds;
};

// The one driver state of the process.
Driver& Get();

}  // namespace kit::headless
