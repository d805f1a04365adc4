// The story's quick menu on the message window: 履歴, スキップ, オート and 設定 as small buttons,
// so that a player without the keys (or a middle button) finds them.
#pragma once

#include "novel/MessageWindow.h"

class QuickMenu {
 public:
  enum class Action { kNone, kHistory, kSkip, kAuto, kSettings };

  // The button clicked this frame on window (nullptr or hidden: none is shown or clicked).
  Action Update(const MessageWindow* window);
  // The strip on window, its hovered button lit and the running modes ringed in gold.
  void Draw(const MessageWindow* window, bool skipping, bool autoAdvance) const;
  // Whether the cursor is over the strip on window: a click there is the menu's, not the story's.
  static bool Pointed(const MessageWindow* window);

 private:
  int picture = 0;  // loaded on the first Update
};
