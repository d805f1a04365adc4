// Test driver: for tests and tools only, which link the kit's headless backend with it instead of
// the SDL one (SDL's offscreen video and dummy audio drivers, software renderer). Sets the clock,
// keyboard, mouse and chance and records the kit calls tests assert on. Enable it before
// DxLib_Init.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testdriver {

struct Options {
  // No picture is uploaded or drawn, no sound is decoded and nothing is recorded: for the match
  // simulator.
  bool nullRenderer = false;
  // Keep a record of draws and sounds (tests read them).
  bool record = true;
  // Render each presented frame into the back buffer when it is presented, as the game's window
  // does, redrawing only what changed; otherwise frames are rendered only when pixels are read.
  bool renderPresents = false;
};

// Switches the kit to headless mode with a manual clock starting at 0 ms and GetRand seeded 1.
void Enable(const Options& options = {});
// True once Enable was called in this process (since the last Reset).
bool Enabled();
// Shuts the kit down if it runs and forgets everything it and the driver hold, as in a process
// that has not called either yet: for a runner of many tests in one process.
void Reset();

// ---- inputs for the coming frames ---------------------------------------------------------
// The value GetNowCount returns from now on.
void SetClock(int ms);
void AdvanceClock(int ms);
// Every GetNowCount call advances the clock by ms first (0, the default, keeps it still), so
// code that measures time within one frame sees it pass.
void SetClockAdvancePerRead(int ms);
// Holds or releases a key by kit key code, as a key event arriving before the next frame would:
// a key pressed and released before that frame is seen held for it and released on the one after.
void SetKey(int code, bool down);
void ReleaseAllKeys();
// Cursor position in back-buffer pixels.
void SetMouse(int x, int y);
// Buttons held (MOUSE_INPUT_* mask) from the next frame on, as button events would be; a newly
// pressed button inside the window is logged as a click, and a press and release before the next
// frame are seen as one frame held.
void SetMouseButtons(int mask);
// Turns the mouse wheel by notches, positive away from the player (up).
void TurnWheel(int notches);
// A virtual game controller, read as a plugged-in pad is: its buttons and axes reach the game
// from the next frame on. Controllers are told apart by a number of the caller's choosing.
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };
enum class PadAxis { LeftX, LeftY, LeftTrigger, RightTrigger };
// Presses or releases a button of controller pad.
void SetPadButton(int pad, PadButton button, bool down);
// Moves an axis of controller pad (-32768..32767; the triggers 0..32767).
void SetPadAxis(int pad, PadAxis axis, int value);
// Pulls controller pad out, as a hot unplug: whatever it held is let go.
void UnplugPad(int pad);
// Reseeds GetRand.
void SeedRand(uint32_t seed);
// Asynchronous file opens report "still loading" until this many more ScreenFlips have passed.
void SetAsyncDelayFrames(int frames);
// Makes ProcessMessage report that the window was closed.
void RequestQuit();
// Gives the window the keyboard focus or takes it away, as the window system would.
void SetWindowFocus(bool focused);

// ---- what the kit did ---------------------------------------------------------------------
struct DrawRecord {
  enum class Kind { Graph, Box, Text };
  Kind kind = Kind::Graph;
  int handle = 0;          // picture or font handle
  float x = 0, y = 0;      // position as passed (DrawGraph's ints converted)
  bool subPixel = false;   // drawn with DrawGraphF
  bool trans = false;      // transparency flag
  int blendMode = 0;       // blend mode and parameter in force
  int blendParam = 0;
  int x2 = 0, y2 = 0;      // DrawBox's far corner
  bool fill = false;       // DrawBox filled rather than outlined
  unsigned int colour = 0; // box or text colour
  std::string text;        // Shift-JIS text drawn
};
// Draws since the last ClearDrawScreen, in call order.
const std::vector<DrawRecord>& Draws();

struct SoundRecord {
  enum class Kind { Play, Stop, Delete };
  Kind kind = Kind::Play;
  int handle = 0;
  std::string path;  // file the decoded data came from
  int playType = 0;
  int atMs = 0;      // clock when it happened
};
// Sound plays, stops and deletions since the last ClearSounds.
const std::vector<SoundRecord>& Sounds();
void ClearSounds();

// The volume (0-255) a sound handle plays at; -1 for a bad handle.
int SoundVolume(int handle);

// The file a picture or sound handle was loaded from ("" when unknown).
std::string GraphPath(int handle);
std::string SoundPath(int handle);

// Frames presented so far: a frame drawn exactly like the one before is not presented, unless
// the window was exposed, resized or switched to or from full screen meanwhile.
int PresentCount();
// Makes the next ProcessMessage see the window exposed, as when a covering window moves away.
void ExposeWindow();
// How long the game's window would sleep after this frame waiting for input: -1 when frames
// must run at the refresh rate, otherwise the milliseconds (the headless backend never sleeps).
int IdleWaitMs();

// ---- the back buffer ----------------------------------------------------------------------
// 0xRRGGBB of one back-buffer pixel as drawn so far this frame (drawing is rendered on demand).
uint32_t ReadPixel(int x, int y);
// Every pixel (0xRRGGBB, rows top down) of the frame last presented as the back buffer holds it
// after the present, before anything of the next frame is drawn; empty without a renderer.
std::vector<uint32_t> ShownPixels();
// Saves the back buffer as a PNG; false on failure.
bool SavePng(const std::string& path);

}  // namespace testdriver
