#pragma once

// Something that happens to cards over a number of frames. Update returns 0 to hold the rest of
// its queue this frame, 1 to let the next event run in the same frame, anything else to stop
// the queue's run.
class Kartova_EventBase {
 public:
  virtual ~Kartova_EventBase() = default;
  // One frame of work.
  virtual int Update() = 0;
  // Called once just before the event is deleted.
  virtual void OnFinish() = 0;
  virtual bool IsFinished() const = 0;
  // Sets what Update returns, for events whose result can be set; others ignore it.
  virtual void SetResult(int result) = 0;
};
