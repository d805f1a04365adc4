#pragma once

#include "app/SceneBase.h"

// FIXME: stands in for the scenes not built yet (story, card game, album): a black screen that
// returns to the title on confirm or cancel.
class Scene_Standin : public SceneBase {
 public:
  int Update() override;
  int NextScene() override { return 1; }
  void Finish() override {}
};
