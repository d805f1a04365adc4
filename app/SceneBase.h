// Something driven one frame at a time that, once finished, names what follows it: a scene of
// the frame loop (SceneBase, naming scenes) or a phase of the card game (naming phases), both
// switched the same way.
#pragma once

#include "app/SceneId.h"

template <typename Id>
class FrameDriven {
 public:
  virtual ~FrameDriven() = default;
  // Runs one frame (input, logic and all drawing); 1 when finished, else 0. Whatever finishing
  // does (music, banners, chance) is done here, on the frame that finishes.
  virtual int Update() = 0;
  // What follows; asked once, after Update returned 1, and changes nothing.
  virtual Id NextScene() const = 0;
  // Releases what it loaded for itself; called once, after NextScene, before deletion.
  virtual void Finish() = 0;
};

using SceneBase = FrameDriven<SceneId>;
