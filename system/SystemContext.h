// The one process-wide object every part of the game reaches for shared state: the frame's
// input and time, the picture registry, the sound bank, the data tables with their loaders, the
// script store and the live sound players.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cards/AiTable.h"
#include "cards/CardTable.h"
#include "gfx/GraphicsRegistry.h"
#include "gfx/ImageCache.h"
#include "novel/ReadLog.h"
#include "novel/ScriptStore.h"
#include "sound/SoundBank.h"
#include "system/FocusRing.h"
#include "system/FrameClock.h"
#include "system/FrameInput.h"
#include "system/KeyPresses.h"
#include "system/MouseState.h"
#include "system/Settings.h"
#include "system/WriterTools.h"

class SoundPlayer;

class SystemContext {
  // Tests start each case from the state of a fresh process.
  friend class ProcessReset;

 public:
  // The context, created with everything empty on the first call (the frame loop's).
  static SystemContext& Instance();

  // Reads keyboard, mouse and clock for the new frame and runs every live sound player; 0 on
  // success. Called by the frame loop only, before the scene runs.
  int Update();
  // Advances the text loaders within 16 ms of the kit clock; 1 while one still has work.
  int StepLoaders();

  // Frames each key (by kit key code) has been held, wrapping after 255; 0 when up.
  uint8_t keyHold[256] = {};
  // Each key's press and repeat, which never wrap: Enter, BackSpace, Escape and the game's own
  // keys act on them, so a press does only what the player meant (one Escape closes one panel);
  // Ctrl is read through keyHold, since holding it is what hurries.
  KeyPresses keyPresses;
  MouseState mouse;
  // The keyboard's and pad's focus, which screens offer their clickable places to.
  FocusRing focus;
  FrameClock clock;
  // All of the above as the frame's value, made by Update: what the frame loop gives the scene
  // and what the input questions read outside any update.
  FrameInput frame;
  GraphicsRegistry graphics;
  SoundBank sounds;
  CardTable cards;
  AiTable ai;
  // Live players in creation order; not owned: each adds itself when made and leaves when destroyed.
  std::vector<SoundPlayer*> soundPlayers;
  // Runs one live player's frame. The players are built on the context, a floor above it, so
  // the first one made fills this in; until then the list is empty.
  void (*updateSoundPlayer)(SoundPlayer& player) = nullptr;
  // Whether the window gained or lost focus this frame, so the players set their volumes anew.
  bool focusChanged = false;
  ScriptStore scripts;
  // The player's settings, read before the window opens.
  Settings settings;
  // The writers' keys and watch, off unless the command line asked for them.
  WriterTools writer;
  // Set by a scene (the title's button) to have the frame loop open the settings screen.
  bool settingsRequested = false;
  // The load-once caches of the labels' fonts, the novel engines and the album (see their
  // accessors), and the read marks, made on first use.
  ImageCache labelFonts;
  ImageCache novelImages;
  ImageCache albumImages;
  std::unique_ptr<ReadLog> readMarks;

 private:
  SystemContext() = default;
  // Never destroyed: the kit handles it holds go with the kit's shutdown.
  static SystemContext* instance;
  int UpdateMouse();
};
