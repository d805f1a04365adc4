// Something the frame loop runs over the scene, topmost first to see the input: while one is
// open the scene under it is given no input and its clock stands still.
#pragma once

class PushedFrame {
 public:
  virtual ~PushedFrame() = default;
  // One frame with the frame's real input, drawn over the scene; 1 on the frame it closes.
  virtual int Update() = 0;
  // Drawn without reading input: on the frame a scene asked for it, whose input opened it.
  virtual void DrawAlone() const {}
  // Taken away by Escape before it closed itself.
  virtual void Dismissed() {}
  // Pushed by the scene under it and pointing into it: it goes before that scene does.
  virtual bool OfScene() const { return false; }
};
