// The scene that plays one story file from its first command (or a label) until it runs "end",
// then returns to the title: the prologue, the rules explanation and a writer's warp.
#pragma once

#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "novel/NovelEngine.h"

class Scene_Novel : public SceneBase {
 public:
  // Plays the script stored under scriptPath ("data/script/..."), asking the store for it, from
  // the label startLabel (the first command when empty), with the pictures, windows, flags and
  // music the tags before the label set.
  explicit Scene_Novel(std::string scriptPath, std::string startLabel = "");
  int Update() override { return (this->*step)(); }
  // The title.
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
  // The history page.
  std::unique_ptr<PushedFrame> TakeFrameToPush() override { return engine.TakeHistoryFrame(); }

  // The writer's reload: reads every script again and, when none has a mistake, plays the page
  // now shown again from its label as a warp there would; otherwise keeps the scripts as they were
  // and shows the mistakes (on standard error too) until a reload succeeds.
  void Reload();
  // The story's engine, for what it shows.
  const NovelEngine& Engine() const { return engine; }
  // The mistakes the last reload refused, as shown.
  const std::vector<std::string>& ReloadProblems() const { return reloadProblems; }

 private:
  int StartScript();
  int Play();
  // F5, or with the watch on a changed script file, reloads.
  void ReloadWhenAsked();
  void DrawReloadProblems() const;

  std::string scriptPath;
  std::string startLabel;
  NovelEngine engine;
  int (Scene_Novel::*step)() = &Scene_Novel::StartScript;
  std::vector<std::string> reloadProblems;
  int framesSinceLook = 0;
};
