#pragma once

#include <memory>

#include "app/SceneBase.h"

namespace testsupport {

// A scene that does nothing, for tests that drive a part of the game between frames.
class IdleScene : public SceneBase {
 public:
  int Update() override { return 0; }
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
};

inline std::unique_ptr<SceneBase> MakeIdleScene(SceneId) { return std::make_unique<IdleScene>(); }

}  // namespace testsupport
