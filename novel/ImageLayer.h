#pragma once

#include <string>

// One numbered picture layer of a novel engine. Drawn in ascending id, below every window.
struct ImageLayer {
  int handle = 0;  // kit picture handle; 0 means no picture
  std::string storage;     // the picture's file, for a page kept for later; "" with no picture
  int key[3] = {0, 0, 0};  // the colour it was loaded see-through in
  float x = 0, y = 0;
  float width = 0, height = 0;  // of the current picture, taken when it was set
  bool visible = true;
};
