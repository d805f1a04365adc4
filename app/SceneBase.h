// A scene of the frame loop, and also a phase of the card game: driven one frame at a time.
#pragma once

class SceneBase {
 public:
  virtual ~SceneBase() = default;
  // Runs one frame (input, logic and all drawing); 1 when the scene has finished, else 0.
  virtual int Update() = 0;
  // The id to create next; read once, after Update returned 1.
  virtual int NextScene() = 0;
  // Releases what the scene loaded for itself; called once, after NextScene, before deletion.
  virtual void Finish() = 0;
};
