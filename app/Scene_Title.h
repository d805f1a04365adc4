// The title: one full-screen picture with five invisible hot rectangles over its lettering.
// Pointing at an entry plays "select"; confirming it ends the scene with the entry's scene id.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/SceneBase.h"
#include "sound/SoundPlayer.h"

class Scene_Title : public SceneBase {
 public:
  int Update() override { return (this->*step)(); }
  // The chosen entry's scene id, 2 to 6.
  int NextScene() override { return nextScene; }
  // Releases the title picture.
  void Finish() override;

 private:
  int SetUp();
  int Run();
  // A line at the top saying that progress cannot be saved, and where.
  void DrawSaveNotice() const;

  int picture = 0;
  std::vector<std::pair<float, float>> entryPositions;
  std::pair<float, float> entrySize{230.0f, 50.0f};
  std::vector<int> entryScenes;
  int nextScene = 0;
  std::vector<std::string> entryLabels;
  SoundPlayer sound;
  bool hovering = true;
  int (Scene_Title::*step)() = &Scene_Title::SetUp;
};
