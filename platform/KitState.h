// Private to platform/: the one kit state shared by the kit's files. Not for game code.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gamedata/DataFiles.h"
#include "platform/HandleTable.h"
#include "platform/KitMusicStream.h"

#include "platform/DamageArea.h"
#include "platform/FrameRecord.h"
#include "platform/Kit.h"
#include "platform/KitInput.h"

namespace kit {

inline bool HandleIs(int handle, HandleKind kind) {
  return handle > 0 && (handle >> kHandleKindShift) == static_cast<int>(kind);
}

// A loaded picture. keyed has key-colour pixels see-through (alpha 0) and PNG alpha kept, made at
// load so a frame never uploads; it serves opaque draws too. opaque, the picture as stored, is
// made only when a picture with key-colour pixels is first drawn blended without transparency.
struct Picture {
  SDL_Texture* keyed = nullptr;
  SDL_Texture* opaque = nullptr;
  bool keyedAny = false;  // some pixel had the key colour at load
  int width = 0;
  int height = 0;
  SDL_Rect shown{0, 0, 0, 0};  // around the pixels of keyed that are not see-through

  std::string path;
};

// Decoded sound data shared by a master handle and its duplicates. The file is read when it is
// loaded and decoded by a worker, so that loading a long track never holds up a frame.
struct SoundData {
  Mix_Chunk* chunk = nullptr;  // decoded to the mixer's output format, once the worker is done
  std::shared_ptr<const StreamSource> stream;  // instead of chunk, for a long sound played as it decodes
  std::string decodeError;     // the decoder's reason when it failed; set by the worker
  std::future<Mix_Chunk*> decoding;  // valid until its result has been taken into chunk
  int readyAtFlip = 0;         // reported loading until this many ScreenFlips have passed, where the
                               // backend counts decodes in frames
  int lengthMs = 0;            // play time, for a backend that times sounds by its own clock
  std::string path;
  ~SoundData();
};

struct Sound {
  std::shared_ptr<SoundData> data;
  int volume = 255;
  int channel = -1;      // mixer channel while playing
  bool looping = false;
  int startedMs = -1;    // the kit's clock at the last play; -1 when stopped
};

// Hashes and orders texts held or only viewed alike, so that looking a text up builds no key.
struct TextHash {
  using is_transparent = void;
  size_t operator()(const std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
struct TextColourLess {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return std::pair<std::string_view, unsigned int>(a.first, a.second) <
           std::pair<std::string_view, unsigned int>(b.first, b.second);
  }
};

struct Font {
  TTF_Font* ttf = nullptr;
  int size = 0;
  int thick = -1;
  std::string face;  // as asked for, Shift-JIS
  // Rendered strings by (text, colour): the novel draws the same glyphs every frame, so a frame
  // only looks them up. Emptied when it grows too large.
  std::map<std::pair<std::string, unsigned int>, SDL_Texture*, TextColourLess> cache;
  // Measured widths by Shift-JIS text: measuring loads every glyph from the font file, and the
  // table names the same players and cards match after match. Emptied when it grows too large.
  std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths;
};

struct File {
  std::string data;
  size_t pos = 0;
  int readyAtFlip = 0;  // the open counts as finished once this many ScreenFlips have passed
};

// A folder listing handed out by FileRead_findFirst.
struct Listing {
  std::vector<FILEINFO> entries;
  size_t next = 0;
};

// The faults told on standard error so far (FaultReport.h).
struct FaultLog {
  std::set<std::string> seen;
  std::vector<std::string> order;
  bool full = false;
  std::vector<std::string> notices;  // for the player's eyes, each told once
};

struct State {
  // ---- set before DxLib_Init ----
  bool windowed = true;
  int width = 800;
  int height = 600;
  int refreshRate = 60;
  bool cursorVisible = true;
  std::string captionUtf8;
  int windowWidth = 0;  // the window's size out of full screen; 0 until set: the back buffer's
  int windowHeight = 0;
  // The window left full screen and may still be told the full-screen size (a bare X server
  // has no window manager to give it its own size back): such a size is not the window's.
  bool leavingFullscreen = false;

  // ---- running ----
  bool initialised = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backBuffer = nullptr;  // all drawing goes here; ScreenFlip scales it to the window
  bool vsync = false;
  Uint64 lastFlipTicks = 0;
  bool quitRequested = false;
  bool audioOpen = false;
  bool timing = false;            // VELMORA_TIMING set: report start-up timing on stderr
  std::string timingMark;         // VELMORA_TIMING_MARK: a picture path part whose frames are timed
  bool markShown = false;         // ... and the screen shows such a frame
  Uint64 processStartTicks = SDL_GetPerformanceCounter();  // at the first kit call

  // What this frame drew, what the screen shows, and how much of this frame the back buffer holds:
  // drawing only records, and the record is rendered when it is presented (or read back).
  FrameRecord frame;
  FrameRecord presented;
  size_t renderedOps = 0;
  bool clearPending = false;  // the back buffer still holds an earlier frame
  bool holdsPresented = false;  // ... and that frame is the one presented last, whole
  bool forcePresent = true;   // the window needs a present whatever the record says
  int presentCount = 0;
  bool drewAnything = false;  // some presented frame drew something
  // Frames in a row drawn like the one on the screen with no key or button pressed meanwhile,
  // and the earliest time (NowMs) a frame was asked for; -1 when none was.
  int stillFrames = 0;
  long long wakeAtMs = -1;
  bool pressedThisFrame = false;  // a key or button went down or up in this frame's pump
  // What the frame being presented changed: the whole screen when the window needs all of it
  // again, empty when only the record's bookkeeping differs.
  DamageArea changed;
  bool changedWhole = true;
  std::vector<SDL_Rect> reaches;  // where each operation of the frame may draw, while it is redrawn in parts

  // drawing state
  int blendMode = 0;
  int blendParam = 255;
  Uint8 transRed = 0, transGreen = 0, transBlue = 0;

  // handle tables: a released slot holds nullptr and is never reused within a run
  HandleTable<Picture> pictures{HandleKind::Graph};
  HandleTable<Sound> sounds{HandleKind::Sound};
  HandleTable<Font> fonts{HandleKind::Font};
  HandleTable<File> files{HandleKind::File};

  // input as seen by the last ProcessMessage
  Uint8 keys[256] = {};
  int mouseX = 0, mouseY = 0;  // back-buffer pixels
  bool mouseInside = false;
  bool focused = true;  // the window has the keyboard focus (a window not yet open counts as having it)
  int mouseButtons = 0;
  struct Click { int button, x, y; };
  std::vector<Click> clickLog;
  // Which keys and buttons changed in this frame's pump, and the changes that wait for a later
  // frame because theirs already changed (a tap's release).
  Uint8 keysChanged[256] = {};
  int buttonsChanged = 0;
  std::vector<InputChange> waitingInput;
  bool pumpedSinceRead = false;  // ProcessMessage started this frame's input
  int lastDevice = INPUT_DEVICE_MOUSE;  // GetLastInputDevice
  int wheel = 0;  // notches turned up (negative: down) since GetMouseWheelRotVol last reset

  // files
  bool asyncFlag = false;
  HandleTable<Listing> listings{HandleKind::Find};
  // Where relative paths are read from: named before the kit starts, or found at the first
  // file the kit reads.
  std::unique_ptr<gamedata::DataFiles> data;
  FaultLog faults;
  int flipCount = 0;  // ScreenFlips so far: asynchronous work finishes after a number of them

  // chance: xorshift128+
  uint64_t rand0 = 0x9E3779B97F4A7C15ull, rand1 = 0xBF58476D1CE4E5B9ull;
};

// The one kit state of the process.
State& Get();

// Milliseconds by the backend's clock (real time since start, or the test driver's clock).
int NowMs();

// Converts Shift-JIS (CP932) bytes to UTF-8; invalid bytes become U+FFFD.
std::string SjisToUtf8(const char* text, size_t length);
inline std::string SjisToUtf8(const std::string& text) { return SjisToUtf8(text.data(), text.size()); }

// Resolves a game-relative path to where the data lives.
std::string ResolvePath(const std::string& path);

// How long the frame after a still one may sleep waiting for input: -1 when frames must run at
// the refresh rate (the screen changes, something loads, a key or button is held), otherwise
// the milliseconds until the earliest wake asked for, at most a safety bound.
int IdleWaitMs();

// Reads which picture's frames to time (VELMORA_TIMING_MARK), at start.
void TakeTimingMark();
// Says on standard error when the presented frames begin drawing the marked picture, before
// the first is rendered, and when they end, after the first without it is shown.
void NoteMarkBeforePresent();
void NoteMarkAfterPresent();

// Kit parts set up and torn down by DxLib_Init / DxLib_End.
void InitPictures();
void ShutdownPictures();
void InitFonts();
void ShutdownFonts();
bool InitSound();
void ShutdownSound();
// 0 when the sound's data is decoded, 1 while it is being decoded, -1 when it failed or for a
// bad handle.
int SoundLoadState(int handle);
// The sound's decoded data, waiting for its worker if need be; nullptr when it cannot be decoded.
Mix_Chunk* DecodedChunk(SoundData& data);
// Whether the mixer channel the sound was started on still plays it.
bool OwnsChannel(const Sound& sound, int handle);
// Takes in every decode a worker has finished, so a sound that cannot be decoded is reported
// soon after it was asked for rather than when it is first played; once a frame.
void CollectDecodedSounds();
// Whether a sound's worker has not been taken in yet.
bool SoundsDecoding();
void ShutdownFiles();

// Remembers the window's size while it is not full screen, so that it can be restored and saved;
// the full-screen size still reported just after leaving full screen is not taken.
void NoteWindowedSize();
// Goes into or out of full screen; out of it, the window gets back the size it had before.
void SetFullscreen(bool full);
// A window that left full screen and is told the full-screen size again is put back to its own
// size; called for every size change.
void KeepWindowedSize();
// Where a picture of w x h lands in an output of outW x outH: scaled to fit, its shape kept,
// centred, with black bars on the long sides. The presentation and the pointer share it.
SDL_Rect Letterbox(int outW, int outH, int w, int h);
// Shrinks the window size asked for to the display's usable size (said in one line) before the
// window opens.
void FitWindowToDisplay();

// A draw of the given kind at (x, y) with the blend mode now in force.
DrawOp NewDrawOp(DrawOp::Kind kind, int handle, float x, float y);
// Adds a draw to this frame's record (not for the match simulator's null renderer).
void RecordDraw(const DrawOp& op, std::string_view text = {});
// Renders what this frame recorded and the back buffer does not hold yet.
void FlushDraws();
// The pixels a recorded operation of record may touch (the whole screen when that cannot be told).
SDL_Rect DrawReach(const FrameRecord& record, const DrawOp& op);
// The parts of the back buffer where the frame after differs from the frame before; empty when
// they draw the same.
DamageArea ChangedArea(const FrameRecord& before, const FrameRecord& after);
// Renders the frame into area alone when the back buffer holds the frame before it whole and
// nothing of this one yet; otherwise the whole frame. True when only area was drawn.
bool FlushDrawsWithin(const DamageArea& area);
// Flushes when the part of this frame not rendered yet draws with the handle (a picture or a font).
void FlushDrawsUsing(int handle);
// Render one recorded operation into the back buffer (picture, box, text).
void RenderPicture(const DrawOp& op, std::string_view text);
void RenderBox(const DrawOp& op, std::string_view text);
void RenderText(const DrawOp& op, std::string_view text);

}  // namespace kit
