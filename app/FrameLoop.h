// The program's heartbeat: start-up, one pass per presented frame driving exactly one scene,
// scene switching through the scene table, and shutdown.
#pragma once

#include <memory>

#include "app/SceneBase.h"
#include "app/SceneFactory.h"
#include "app/PlayerNotice.h"
#include "app/Settings_Screen.h"
#include "system/Settings.h"

class FrameLoop {
 public:
  explicit FrameLoop(SceneFactory factory = CreateScene);
  // Sets the kit up, starts it and makes the first scene; -1 when the kit cannot start.
  int Startup();
  // One pass: present, clear, update the context, run the scene, switch scenes, test Escape.
  // False once the loop must end.
  bool Pass();
  // Writes the save data, shuts the kit down and deletes a scene still current (without its
  // Finish, after the kit is gone). Returns the program's exit status.
  int Shutdown();
  // The scene the next pass runs, or nullptr.
  SceneBase* Current() const { return scene.get(); }

 private:
  // Opens the settings screen on F1, the middle button or a scene's request.
  void OpenSettingsWhenAsked();
  // Runs the scene under the open settings screen: no input reaches it and its clock stands.
  int UpdateSceneUnderSettings();
  void SaveSettingsIfChanged();

  SceneFactory factory;
  std::unique_ptr<SceneBase> scene;
  std::string settingsPath;
  // The settings as the file holds them: written again only when they differ.
  Settings settingsSaved;
  // The file was there but could not be read: it is left alone for the whole run.
  bool settingsLocked = false;
  PlayerNotice notice;
  std::unique_ptr<Settings_Screen> settingsScreen;
  int pausedAtMs = 0;
};

// Runs the game from start-up to shutdown; the program's exit status.
int RunGame();
