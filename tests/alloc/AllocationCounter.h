// Counts what the global operator new hands out on the calling thread while counting is on.
// The test executable that links AllocationCounter.cpp replaces every form of operator new and
// delete for the whole process.
#pragma once

namespace alloccount {

// Starts counting this thread's allocations from zero.
void Start();
// Stops counting; the allocations seen since Start.
long Stop();

}  // namespace alloccount
