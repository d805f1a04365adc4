// The kit: every window, picture, text, sound, input, clock, chance and file operation the game
// calls, under the names the game uses. Only platform/ sees SDL; game code includes this header.
//
// Supports: one 800x600 back buffer scaled into a resizable window (Alt+Enter for fullscreen),
// BMP and PNG pictures with a load-time colour key, alpha blending, filled boxes, anti-aliased
// Shift-JIS text through fontconfig faces, Ogg Vorbis effects and looping music on many channels,
// the keyboard by kit key codes, mouse position/buttons/click log, a millisecond clock, a seeded
// random generator and CR LF line reading from files below the data folder, loose or from the
// data archive "data.dat" (a zip) beside it; archives are always on, whatever the setting says.
//
// Handles are non-zero ints, tagged by kind so that one handle never names two things; a failed
// picture, sound or font load returns -1 and a failed file open returns 0, and both may be passed
// back to any operation, which then does nothing.
#pragma once

#include <cstdint>
#include <string>

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

constexpr int DX_SCREEN_BACK = -2;

constexpr int DX_BLENDMODE_NOBLEND = 0;
constexpr int DX_BLENDMODE_ALPHA = 1;

constexpr int DX_PLAYTYPE_NORMAL = 0;  // the kit plays it through (we never block; same as BACK)
constexpr int DX_PLAYTYPE_BACK = 1;    // plays in the background
constexpr int DX_PLAYTYPE_LOOP = 3;    // loops until stopped

constexpr int DX_FONTTYPE_NORMAL = 0;
constexpr int DX_FONTTYPE_ANTIALIASING = 2;

constexpr int MOUSE_INPUT_LEFT = 1;
constexpr int MOUSE_INPUT_RIGHT = 2;
constexpr int MOUSE_INPUT_MIDDLE = 4;

// Key codes of GetHitKeyStateAll (the ones the game reads; the rest of the keyboard is mapped too).
constexpr int KEY_INPUT_ESCAPE = 1;
constexpr int KEY_INPUT_BACK = 14;
constexpr int KEY_INPUT_RETURN = 28;
constexpr int KEY_INPUT_LCONTROL = 29;
constexpr int KEY_INPUT_RCONTROL = 157;
constexpr int KEY_INPUT_A = 30;
constexpr int KEY_INPUT_Q = 16;
constexpr int KEY_INPUT_E = 18;
constexpr int KEY_INPUT_H = 35;
constexpr int KEY_INPUT_DELETE = 211;
constexpr int KEY_INPUT_S = 31;
constexpr int KEY_INPUT_L = 38;
constexpr int KEY_INPUT_F1 = 59;
constexpr int KEY_INPUT_F5 = 63;
constexpr int KEY_INPUT_HOME = 199;
constexpr int KEY_INPUT_UP = 200;
constexpr int KEY_INPUT_PGUP = 201;
constexpr int KEY_INPUT_END = 207;
constexpr int KEY_INPUT_DOWN = 208;
constexpr int KEY_INPUT_PGDN = 209;
constexpr int KEY_INPUT_TAB = 15;
constexpr int KEY_INPUT_LSHIFT = 42;
constexpr int KEY_INPUT_RSHIFT = 54;
constexpr int KEY_INPUT_SPACE = 57;
constexpr int KEY_INPUT_LEFT = 203;
constexpr int KEY_INPUT_RIGHT = 205;

// A game controller's buttons, in the same key array past the keyboard's codes: held while the
// button is. The D-pad and the left stick press the arrow keys instead, and a trigger pulled past
// half way holds its code like a button.
constexpr int KEY_INPUT_PAD_A = 240;
constexpr int KEY_INPUT_PAD_B = 241;
constexpr int KEY_INPUT_PAD_X = 242;
constexpr int KEY_INPUT_PAD_Y = 243;
constexpr int KEY_INPUT_PAD_BACK = 244;
constexpr int KEY_INPUT_PAD_START = 245;
constexpr int KEY_INPUT_PAD_LB = 246;
constexpr int KEY_INPUT_PAD_RB = 247;
constexpr int KEY_INPUT_PAD_LT = 248;
constexpr int KEY_INPUT_PAD_RT = 249;

// ---- window and screen -------------------------------------------------------------------
// Window (TRUE) or full screen (FALSE): how the window opens, or, once it is open, a switch made
// at once. Alt+Enter toggles too.
int ChangeWindowMode(int windowed);
// TRUE while the game shows in a window, FALSE in full screen.
int GetWindowModeFlag();
// TRUE while the window has the keyboard focus (and before it opens), FALSE while another has it.
int GetWindowActiveFlag();
// The window's size in screen pixels when it is not full screen (the back buffer is scaled into
// it); before DxLib_Init, the size it opens with. -1 for a size below 1.
int SetWindowSize(int width, int height);
// The window's size as it would be out of full screen; 0 on success.
int GetWindowSize(int* width, int* height);
// The back buffer size and colour depth; the refresh rate is the pacing goal.
int SetGraphMode(int width, int height, int colourBits, int refreshRate);
// Shift-JIS caption, shown converted to UTF-8.
int SetMainWindowText(const char* sjisCaption);
// Icon by resource id; the platform's own icon picture stands for every id.
int SetWindowIconID(int id);
// TRUE keeps the system cursor visible over the window.
int SetMouseDispFlag(int visible);
// The kit writes no log of its own either way; kept for the start-up order.
int SetOutApplicationLogValidFlag(int valid);
// Opens the window, renderer and audio; -1 (with one line on stderr) when no display is there.
int DxLib_Init();
// Releases every handle and closes SDL; handles used afterwards are ignored.
int DxLib_End();
// Pumps window events; non-zero once the window was closed or the kit wants to quit.
int ProcessMessage();
// Only DX_SCREEN_BACK is supported: all drawing goes to the back buffer.
int SetDrawScreen(int screen);
// Presents the back buffer, paced at the display refresh (vsync) or a 60 Hz limiter.
int ScreenFlip();
// Clears the back buffer to black.
int ClearDrawScreen();
// Asks for a frame within ms milliseconds even when the screen stands still and no input comes:
// between frames drawn alike the kit sleeps until input or the earliest time asked for this
// frame. Whatever changes at a set time without a picture changing on the way asks each frame.
int WakeWithin(int ms);

// ---- pictures ----------------------------------------------------------------------------
// Loads BMP or PNG; pixels of the current transparent colour become see-through when drawn
// with transparency on. -1 on failure, with the reason reported once (FaultReport.h); a picture
// over 8192 pixels a side (or the renderer's limit) is refused from its header, undecoded.
int LoadGraph(const char* path, int notUse3D = FALSE);
// Releases a picture handle.
int DeleteGraph(int handle);
// The transparent colour applied to pictures loaded from now on (initially black).
int SetTransColor(int red, int green, int blue);
// The transparent colour in force; 0.
int GetTransColor(int* red, int* green, int* blue);
// Size of a picture; -1 (outputs untouched) for a bad handle.
int GetGraphSize(int handle, int* width, int* height);
// Draws at whole pixels; transFlag TRUE skips key-colour pixels and keeps PNG alpha.
int DrawGraph(int x, int y, int handle, int transFlag);
// Draws at a sub-pixel position.
int DrawGraphF(float x, float y, int handle, int transFlag);
// Blend for later draws: DX_BLENDMODE_NOBLEND, or DX_BLENDMODE_ALPHA with param 0..255.
int SetDrawBlendMode(int mode, int param);
// Box from (x1, y1) to (x2, y2), right and bottom excluded; filled or outlined.
int DrawBox(int x1, int y1, int x2, int y2, unsigned int colour, int fillFlag);
// Colour value for red, green, blue 0..255.
unsigned int GetColor(int red, int green, int blue);

// ---- text --------------------------------------------------------------------------------
// Font by face name (Shift-JIS) and pixel size; a face the machine lacks falls back to a
// Japanese gothic face. thick -1 means the default weight. -1 on failure.
int CreateFontToHandle(const char* face, int size, int thick, int fontType, int charSet = -1,
                       int edgeSize = -1, int italic = FALSE, int handle = -1);
// Reports the font's size (and optionally its thickness); -1 for a bad handle.
int GetFontStateToHandle(char* faceOut, int* size, int* thick, int fontHandle);
// Drawn width in pixels of len bytes of Shift-JIS text; -1 for a bad handle.
int GetDrawStringWidthToHandle(const char* sjisText, int len, int fontHandle, int vertical = FALSE);
// Draws printf-formatted Shift-JIS text with its top-left at (x, y).
int DrawFormatStringToHandle(int x, int y, unsigned int colour, int fontHandle, const char* format, ...);
// Lets the font go, with the texts rendered with it; what this frame drew with it still shows.
// -1 for a handle that is not a font.
int DeleteFontToHandle(int handle);
// Lets go of every text the fonts keep rendered for drawing again; each is rendered anew when
// next drawn, alike. 0.
int ReleaseRenderedTexts();
// Gives memory freed so far back to the system, which the heap would otherwise keep for later
// use; for a point where much was just released. 0.
int ReturnFreedMemory();

// ---- sound -------------------------------------------------------------------------------
// Decodes an Ogg Vorbis (or WAV) file. -1 on failure, with the reason reported once.
int LoadSoundMem(const char* path, int bufferNum = 3, int unionHandle = -1);
// A new handle sharing the decoded data of handle; no file access. -1 on failure.
int DuplicateSoundMem(int handle, int bufferNum = 3);
// Stops and releases a sound handle.
int DeleteSoundMem(int handle);
// Starts the sound from the top (the only position we keep); a handle plays once at a time.
int PlaySoundMem(int handle, int playType, int topPositionFlag = TRUE);
// Stops the sound if it plays.
int StopSoundMem(int handle);
// 1 while the sound plays, 0 when it does not, -1 for a bad handle.
int CheckSoundMem(int handle);
// Volume 0..255 of the handle, for its next and current play.
int ChangeVolumeSoundMem(int volume, int handle);

// ---- input -------------------------------------------------------------------------------
// Fills 256 bytes, 1 for every key code held, 0 otherwise.
int GetHitKeyStateAll(char* keyStates);
// The oldest logged click inside the window (button mask and position); 0 when there is one,
// -1 when the log is empty. logDelete TRUE removes it.
int GetMouseInputLog(int* button, int* clickX, int* clickY, int logDelete);
// Cursor position in back-buffer pixels; 0 on success.
int GetMousePoint(int* x, int* y);
// The device the player used last: pressed a key, moved or pressed the mouse, pressed a pad.
constexpr int INPUT_DEVICE_MOUSE = 0;
constexpr int INPUT_DEVICE_KEYBOARD = 1;
constexpr int INPUT_DEVICE_PAD = 2;
int GetLastInputDevice();
// Mask of the buttons held now (MOUSE_INPUT_*).
int GetMouseInput();
// Notches the wheel turned since the count was last reset, positive away from the player (up);
// counterReset TRUE starts a new count.
int GetMouseWheelRotVol(int counterReset = TRUE);

// ---- time and chance ---------------------------------------------------------------------
// Milliseconds since an arbitrary start.
int GetNowCount();
// A random integer from 0 to max inclusive.
int GetRand(int max);

// ---- files -------------------------------------------------------------------------------
// Relative paths are found in the folder SetDataFolder named, otherwise in the first of these
// that holds the game's data (data.dat, or a data/ with the script and picture folders): the
// working directory, beside the executable, the installed data folder. Below data/, a loose
// file is read when there is one, otherwise the archive's member of that name; a missing or
// unreadable archive reads as missing files (with one line on stderr when it is there but
// unreadable).
// Reads the game's data from folder instead of looking for it: a folder holding data.dat or
// data/ as above, or a data folder itself. -1, and nothing changed, when it is neither.
int SetDataFolder(const char* folder);
int SetUseDXArchiveFlag(int flag);
int SetDXArchiveExtension(const char* extension);
// While TRUE, files opened are opened asynchronously.
int SetUseASyncLoadFlag(int flag);
// Number of asynchronous opens not yet finished.
int GetASyncLoadNum();
// 0 ready, 1 still loading, -1 error or unknown handle (any handle kind).
int CheckHandleASyncLoad(int handle);
// Opens a file for reading; 0 when it cannot be opened (the reason reported once).
int FileRead_open(const char* path, int async = FALSE);
// Reads one line of at most size - 1 bytes into buf, NUL-terminated. A line ends only at CR LF,
// which is removed; a longer line comes back in pieces. Returns the byte count, -1 at end of file.
int FileRead_gets(char* buf, int size, int handle);
// Non-zero when nothing is left to read.
int FileRead_eof(int handle);
// Closes a file handle.
int FileRead_close(int handle);

struct FILEINFO {
  char Name[260];  // the entry's file name, no folder
  int DirFlag;     // 1 for a folder
  long long Size;
};
// Lists the entries matching a "folder/*.ext" pattern, sorted by name; -1 when none or no folder.
int FileRead_findFirst(const char* pattern, FILEINFO* info);
// The next entry; -1 when there are no more.
int FileRead_findNext(int findHandle, FILEINFO* info);
int FileRead_findClose(int findHandle);

// ---- the player's folders ----------------------------------------------------------------
// These follow the XDG Base Directory rules; they are not kit operations but live here so that
// only platform/ reads the environment.
// "$XDG_DATA_HOME/velmora" (default "~/.local/share/velmora"), made when missing; "" when it
// cannot be made (no HOME, a file in its way, a name too long), said once on standard error.
std::string UserDataDir();
// "$XDG_CONFIG_HOME/velmora" (default "~/.config/velmora"), made when missing; "" as above.
std::string UserConfigDir();
// "$XDG_STATE_HOME/velmora" (default "~/.local/state/velmora"), made when missing; "" as above.
std::string UserStateDir();
// Begins the run's log, "last-run.log" in UserStateDir() (the previous run's becomes
// "last-run.1.log"), with firstLine at its top: from now on every "velmora: " line on standard
// error is written there too. -1 when it cannot be written; the run goes on without it.
int StartRunLog(const char* firstLine);
// Makes the folder at path and every missing folder above it, each readable by the player alone
// (mode 700); true when path is a folder afterwards, otherwise false with errno telling why.
bool MakePrivateFolder(const std::string& path);
// Where the player's file name (no folder) is kept: the working directory when it already holds
// that file or the game's data, or is the source tree of a game that is not installed;
// otherwise UserDataDir(), or the working directory when that cannot be made. A name with a
// folder is returned as it is.
std::string PlayerFilePath(const char* name);
// When the loose file at a data path (such as "data/script/a.txt") was last changed, in
// nanoseconds of the file system's clock; -1 when there is no loose file there (an archived one
// never changes while the game runs).
long long LooseFileStamp(const std::string& path);
