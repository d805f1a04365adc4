// A story page as a later run needs it to show the page again as it stood: where in which script
// it began, and the state the story had reached (flags, pictures, windows, right click, music).
#pragma once

#include <map>
#include <string>
#include <vector>

struct StoryPage {
  // A picture layer as the "image" tag left it.
  struct Layer {
    int id = 0;
    std::string storage;  // "" for a layer with no picture
    int key[3] = {0, 0, 0};
    bool visible = true;
    int x = 0, y = 0;
    bool operator==(const Layer& o) const {
      return id == o.id && storage == o.storage && key[0] == o.key[0] && key[1] == o.key[1] && key[2] == o.key[2] &&
             visible == o.visible && x == o.x && y == o.y;
    }
  };
  struct Window {
    int id = 0;
    bool visible = true;
    bool operator==(const Window&) const = default;
  };

  std::string script;  // the store's path of the script the page is in
  std::string label;   // the last label at or before the page's first command; "" for the file's top
  int offset = 0;      // commands from that label (or the top) to the page's first command
  std::map<std::string, int> flags;
  std::vector<Layer> layers;
  std::vector<Window> windows;
  int currentWindow = 0;
  int rightClickMode = 1;  // 0 jump, 1 hide
  bool rightClickEnabled = true;
  std::string rightClickTarget;
  std::string rightClickStorage;
  std::string music;  // the music playing; "" for none
  bool operator==(const StoryPage&) const = default;
};
