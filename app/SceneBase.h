// Something driven one frame at a time that, once finished, names what follows it: a scene of
// the frame loop (SceneBase, naming scenes) or a phase of the card game (naming phases), both
// switched the same way.
#pragma once

#include <memory>

#include "app/PushedFrame.h"
#include "app/SceneId.h"
#include "system/FrameInput.h"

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
  // A frame it asks to have pushed over the scene (the story's history, the match log), handed
  // over once, after the Update that opened it; nullptr when none.
  virtual std::unique_ptr<PushedFrame> TakeFrameToPush() { return nullptr; }
};

// A scene of the frame loop, which may also hold panels of its own over itself and something
// worth keeping when the program ends.
class SceneBase : public FrameDriven<SceneId> {
 public:
  // Update, given the frame's input and clock: every question the scene's logic asks of them
  // during the update is answered from input.
  int Run(const FrameInput& input) {
    const InputScope scope(input);
    return Update();
  }
  // Whether the scene shows a panel of its own over itself (the match menu): its clock then
  // stands still, as under a pushed frame, while the panel reads the input.
  virtual bool PanelOpen() const { return false; }
  // Closes the topmost panel the scene shows over itself (Escape); false when none is open.
  virtual bool ClosePanel() { return false; }
  // The program ends with the scene still current (Escape, the window closed, SIGTERM): what
  // the player would lose is kept for the next start. Called once, before the kit goes.
  virtual void KeepForLater() {}
  // Whether Escape, with nothing open over the scene, ends the program (the title, where a
  // player leaves) rather than opening the game's menu.
  virtual bool EscapeQuits() const { return false; }
};
