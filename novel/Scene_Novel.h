// The scene that plays one story file from its first command (or a label) until it runs "end",
// then returns to the title: the prologue, the rules explanation, a writer's warp and the page
// kept when the program last ended. A page left unfinished is kept for the next start.
#pragma once

#include <optional>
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
  // Shows the page kept in the player's data folder (KeptStory) again, which goes from there;
  // with none that can be shown, the title comes back.
  struct KeptPageTag {};
  static constexpr KeptPageTag kKeptPage{};
  explicit Scene_Novel(KeptPageTag);
  int Update() override { return (this->*step)(); }
  // The title.
  SceneId NextScene() const override { return SceneId::Title; }
  void Finish() override {}
  // The page shown, unless the story is over, is kept for the title to offer again.
  void KeepForLater() override;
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
  std::optional<StoryPage> kept;  // the page to take up, until it is
  NovelEngine engine;
  int (Scene_Novel::*step)() = &Scene_Novel::StartScript;
  std::vector<std::string> reloadProblems;
  int framesSinceLook = 0;
};
