// Something the frame loop runs over the scene, topmost first to see the input: while one is
// open the scene under it is given no input and its clock stands still.
#pragma once

class PushedFrame {
 public:
  virtual ~PushedFrame() = default;
  // One frame with the frame's real input, drawn over the scene; 1 on the frame it closes.
  virtual int Update() = 0;
};
