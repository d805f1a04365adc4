// The settings screen: a frame pushed over any scene by F1, the middle button or a scene's
// request, it changes the player's settings in place (volumes and full screen take effect at
// once); the frame loop writes them when it closes.
#pragma once

#include <string>

#include "app/PushedFrame.h"
#include "sound/SoundPlayer.h"
#include "system/HintLine.h"
#include "system/Settings.h"

class Settings_Screen : public PushedFrame {
 public:
  // Opens on the settings as they are now.
  Settings_Screen();
  // One frame: reads input, changes and applies settings, draws the screen over whatever was
  // drawn. 1 on the frame it closes (right click, BackSpace, F1, middle button, the close button).
  int Update() override;

 private:
  // Left button on a volume track (held: the knob follows), on a mute switch or an option.
  void Click(int mx, int my, bool released);
  void SetVolume(int row, int volume);
  void Choose(int row, int option);
  // The option of a row that is in force now.
  int Chosen(int row) const;
  void Draw(int mx, int my) const;

  int picture = -1;
  int font = -1;
  SoundPlayer sound;
  bool firstFrame = true;
  // At the panel's foot: what else closes it.
  HintLine hint;
};
