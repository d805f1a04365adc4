#pragma once

// What running one command tells the runner.
enum CommandResult : int {
  kContinue = 0,  // advance and run the next command this frame
  kYield = 1,     // advance, run nothing more this frame
  kHold = 2,      // stay on this command and run it again next frame
};
