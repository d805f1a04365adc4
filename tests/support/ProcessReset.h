// Every test starts from the state of a fresh process, whether it runs alone or after others in
// the same one: the kit, the test driver and everything the game keeps for a whole run.
#pragma once

class ProcessReset {
 public:
  // Shuts the kit down if it still runs and puts back every process-wide state as a new process
  // finds it. The test main calls it before and after each test.
  static void Run();
};
