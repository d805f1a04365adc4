// The first scene: starts every loader of the program and waits until all of them are done.
#pragma once

#include "app/SceneBase.h"

class Scene_Ini : public SceneBase {
 public:
  int Update() override { return (this->*step)(); }
  SceneId NextScene() const override { return SceneId::Title; }
  bool EscapeQuits() const override { return true; }
  void Finish() override {}

 private:
  // First frame: scripts and tables opened asynchronously, pictures, effects and save read now.
  int StartLoading();
  // Every later frame: advances the loaders; finished once nothing is pending or loading.
  int WaitLoading();
  int (Scene_Ini::*step)() = &Scene_Ini::StartLoading;
};
