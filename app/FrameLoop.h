// The program's heartbeat: start-up, one pass per presented frame driving exactly one scene,
// scene switching through the scene table, and shutdown.
#pragma once

#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameMenu.h"
#include "app/SceneBase.h"
#include "app/SceneFactory.h"
#include "app/PlayerNotice.h"
#include "app/PushedFrame.h"
#include "system/Settings.h"

class FrameLoop {
 public:
  explicit FrameLoop(SceneFactory factory = CreateScene);
  // Sets the kit up, starts it and makes the first scene, the window opening as the settings
  // say unless window asks otherwise; -1 when the kit cannot start.
  int Startup(WindowChoice window = WindowChoice::AsLeft);
  // One pass: present, clear, update the context, run the scene, switch scenes, then Escape:
  // it closes the topmost panel open, and ends the loop with none. False once the loop must end.
  bool Pass();
  // Writes the save data, shuts the kit down and deletes a scene still current (without its
  // Finish, after the kit is gone). Returns the program's exit status.
  int Shutdown();
  // The scene the next pass runs, or nullptr.
  SceneBase* Current() const { return scene.get(); }
  // The frame pushed over the scene last, or nullptr.
  const PushedFrame* Topmost() const { return frames.empty() ? nullptr : frames.back().get(); }

 private:
  // Pushes the settings screen on F1, the middle button or a scene's request (once).
  void OpenSettingsWhenAsked();
  // Runs the scene under the pushed frames with no input, then the topmost frame with the real
  // input; the scene's result.
  int UpdateUnderFrames();
  // Keeps the frame clock at pausedAtMs for this frame.
  void HoldClock();
  void SaveSettingsIfChanged();
  // Closes the topmost pushed frame, or else the scene's topmost panel; false when nothing was open.
  bool CloseTopmost();
  // Escape: closes what is open, else opens the game's menu, or ends the loop where the scene
  // lets Escape quit. False once the loop must end.
  bool Escape();
  // Carries out the game menu's choice once it closed; false when the loop must end.
  bool FollowMenu(GameMenu::Choice choice);
  // Leaves the scene for the title, keeping what it would keep were the program to end.
  void ToTitle();
  // Takes the topmost frame away; the settings are written when it was the settings screen.
  void PopTopmost();

  SceneFactory factory;
  std::unique_ptr<SceneBase> scene;
  std::string settingsPath;
  // The settings as the file holds them: written again only when they differ.
  Settings settingsSaved;
  // The file was there but could not be read: it is left alone for the whole run.
  bool settingsLocked = false;
  PlayerNotice notice;
  // Frames pushed over the scene, topmost last.
  std::vector<std::unique_ptr<PushedFrame>> frames;
  const PushedFrame* settingsFrame = nullptr;  // the settings screen, when among the frames
  const GameMenu* menuFrame = nullptr;         // the game's menu, when among the frames
  bool quitAsked = false;                      // the menu's ゲーム終了 was taken
  int pausedAtMs = 0;                          // the frame clock when it began to stand still
  bool clockHeld = false;                      // it stood still on the last frame
};

// Runs the game as the command line asks, from start-up to shutdown, making its scenes with
// factory, with the run's log kept; the program's exit status (1 when no window opens, 2 for a
// --data folder that is not the game's).
int RunGame(const CommandLine& options = {}, SceneFactory factory = CreateScene);
