// Private to platform/: what differs between the kit's two backends. The game links the SDL
// window, renderer and mixer (KitBackendSdl.cpp); tests and tools link the headless one instead
// (KitBackendHeadless.cpp, with the test driver). A program holds exactly one of them, chosen
// when it is linked: the kit's operations call these and never ask which one they have.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/KitState.h"

namespace kit::backend {

// Before SDL starts: the drivers and hints this backend wants.
void PrepareSdl();
// The video drivers to try in turn for the window, by SDL's names; nullptr stands for SDL's own
// choice (which honours SDL_VIDEODRIVER).
const std::vector<const char*>& VideoDrivers();
// Said after the reasons when no driver opened a window: what the player may be missing.
std::string NoDisplayNote();
// Whether a display to open the window on is named (DISPLAY, WAYLAND_DISPLAY), so that a
// driver that fails may be tried again.
bool DisplayNamed();
// Whether the kit opens a window, a renderer and the audio at all; without them every picture
// and sound load fails quietly and nothing is drawn.
bool OpensDevices();
// Window flags added to the kit's own (resizable, high DPI, full screen).
Uint32 ExtraWindowFlags();
// The renderer for the open window; nullptr when none can be made.
SDL_Renderer* CreateRenderer(SDL_Window* window);
// Once the kit has started: chance that differs per run, where the backend wants it.
void Started(State& s);

// One input event of the window (keys, mouse, focus).
void HandleInput(const SDL_Event& event);
// The frame's end after the kit's own bookkeeping: shows the back buffer when present is true
// and keeps the frame rate.
void Present(bool present);

// Milliseconds for GetNowCount, which may let time pass by being asked.
int ReadClock();

// Frames of ScreenFlip an asynchronous open or a sound's decode is reported as loading.
int LoadDelayFrames();
// Whether a sound's decode is to be reported finished.
bool SoundDecoded(const SoundData& data);
// Whether a started sound still plays.
bool StillPlays(Sound& sound, int handle);

// Whether draws are recorded even without a renderer to show them (someone reads the record).
bool KeepsDrawRecord();
// What happened to a sound, for a backend that keeps a log of it.
enum class SoundEvent { Play, Stop, Delete };
void NoteSound(SoundEvent event, int handle, const std::string& path, int playType);

// The software renderer draws into the window's surface, which SDL would otherwise back with an
// OpenGL texture: on a machine without a GPU that loads the whole software GL stack (some 70 MB)
// and costs more CPU per present than the game itself. The user's own setting still wins.
inline void KeepSoftwareFramebuffer() {
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

}  // namespace kit::backend
