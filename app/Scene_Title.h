// The title: one full-screen picture with five invisible hot rectangles over its lettering, and
// an entry drawn over it for a kept match and one for a kept story page. Pointing at an entry
// plays "select"; confirming it ends the scene with the entry's scene id.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/SceneBase.h"
#include "sound/SoundPlayer.h"

class Scene_Title : public SceneBase {
 public:
  int Update() override { return (this->*step)(); }
  // The chosen entry's scene, Prologue to Quit (ContinueMatch for the kept match, ContinueStory
  // for the kept page).
  SceneId NextScene() const override { return pointed.value_or(SceneId::Title); }
  bool EscapeQuits() const override { return true; }
  // The scene of the entry under the cursor on the last frame, if any.
  std::optional<SceneId> PointedEntry() const { return pointed; }
  // Releases the title picture.
  void Finish() override;

 private:
  int SetUp();
  int Run();
  // A line at the top saying that progress cannot be saved, and where.
  void DrawSaveNotice() const;

  int picture = 0;
  // The entries of what is kept, each from its own picture, drawn where it stands.
  struct KeptPicture {
    int handle;
    float x, y;
  };
  std::vector<KeptPicture> keptPictures;
  std::vector<std::pair<float, float>> entryPositions;
  std::pair<float, float> entrySize{230.0f, 50.0f};
  std::vector<SceneId> entryScenes;
  std::optional<SceneId> pointed;
  SoundPlayer sound;
  bool hovering = true;
  int (Scene_Title::*step)() = &Scene_Title::SetUp;
};
