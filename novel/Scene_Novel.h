// The scene that plays one story file from its first command until it runs "end", then returns
// to the title: the prologue and the rules explanation.
#pragma once

#include <string>

#include "app/SceneBase.h"
#include "novel/NovelEngine.h"

class Scene_Novel : public SceneBase {
 public:
  // Plays the script stored under scriptPath ("data/script/..."), asking the store for it.
  explicit Scene_Novel(std::string scriptPath);
  int Update() override { return (this->*step)(); }
  // The title.
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}

 private:
  int StartScript();
  int Play();

  std::string scriptPath;
  NovelEngine engine;
  int (Scene_Novel::*step)() = &Scene_Novel::StartScript;
};
