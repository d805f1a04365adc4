// Keyboard and mouse: SDL events in, the kit's key codes and back-buffer coordinates out.
#include "platform/KitInput.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Kit.h"
#include "platform/KitGamepad.h"
#include "platform/KitState.h"

namespace {

// SDL scancode to the kit's key code (keyboard scan codes of the PC/AT set, extended keys +128).
struct KeyMapping {
  SDL_Scancode scancode;
  int code;
};
constexpr KeyMapping kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 1},       {SDL_SCANCODE_1, 2},          {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},            {SDL_SCANCODE_4, 5},          {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},            {SDL_SCANCODE_7, 8},          {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},           {SDL_SCANCODE_0, 11},         {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},      {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},           {SDL_SCANCODE_W, 17},         {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},           {SDL_SCANCODE_T, 20},         {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},           {SDL_SCANCODE_I, 23},         {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},           {SDL_SCANCODE_LEFTBRACKET, 26}, {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},      {SDL_SCANCODE_LCTRL, 29},     {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},           {SDL_SCANCODE_D, 32},         {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},           {SDL_SCANCODE_H, 35},         {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},           {SDL_SCANCODE_L, 38},         {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},  {SDL_SCANCODE_GRAVE, 41},     {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},   {SDL_SCANCODE_Z, 44},         {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},           {SDL_SCANCODE_V, 47},         {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},           {SDL_SCANCODE_M, 50},         {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},      {SDL_SCANCODE_SLASH, 53},     {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_LALT, 56},      {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},    {SDL_SCANCODE_F1, 59},        {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},          {SDL_SCANCODE_F4, 62},        {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},          {SDL_SCANCODE_F7, 65},        {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},          {SDL_SCANCODE_F10, 68},       {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},        {SDL_SCANCODE_KP_9, 73},      {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},        {SDL_SCANCODE_KP_5, 76},      {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},     {SDL_SCANCODE_KP_1, 79},      {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},        {SDL_SCANCODE_KP_0, 82},      {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_F11, 87},         {SDL_SCANCODE_F12, 88},       {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},      {SDL_SCANCODE_KP_DIVIDE, 181}, {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_HOME, 199},       {SDL_SCANCODE_UP, 200},       {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},       {SDL_SCANCODE_RIGHT, 205},    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},       {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
};

int KeyCode(const SDL_Scancode scancode) {
  for (const KeyMapping& m : kKeyTable)
    if (m.scancode == scancode) return m.code;
  return 0;
}

int ButtonMask(const Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_INPUT_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_INPUT_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_INPUT_MIDDLE;
    default: return 0;
  }
}

// Window coordinates to back-buffer pixels, through the same fit as the presentation.
void ToBackBuffer(const int wx, const int wy, int* bx, int* by, bool* inside) {
  const kit::State& s = kit::Get();
  int winW = s.width, winH = s.height;
  if (s.window != nullptr) SDL_GetWindowSize(s.window, &winW, &winH);
  const SDL_Rect fit = kit::Letterbox(winW, winH, s.width, s.height);
  if (fit.w <= 0 || fit.h <= 0) {
    *bx = wx;
    *by = wy;
  } else {
    // Floored, so that the bars left and above map below 0 and count as outside.
    *bx = static_cast<int>(std::floor(static_cast<double>(wx - fit.x) * s.width / fit.w));
    *by = static_cast<int>(std::floor(static_cast<double>(wy - fit.y) * s.height / fit.h));
  }
  *inside = *bx >= 0 && *by >= 0 && *bx < s.width && *by < s.height;
}

}  // namespace

namespace kit {

namespace {

bool IsDown(const InputChange& change) {
  const State& s = Get();
  return change.kind == InputChange::Kind::Key ? s.keys[change.id] != 0 : (s.mouseButtons & change.id) != 0;
}

bool ChangedThisFrame(const InputChange& change) {
  const State& s = Get();
  return change.kind == InputChange::Kind::Key ? s.keysChanged[change.id] != 0 : (s.buttonsChanged & change.id) != 0;
}

bool SameInput(const InputChange& a, const InputChange& b) { return a.kind == b.kind && a.id == b.id; }

// The state the key or button will have once everything waiting for it has been applied.
bool LatestDown(const InputChange& change) {
  const State& s = Get();
  for (auto it = s.waitingInput.rbegin(); it != s.waitingInput.rend(); ++it)
    if (SameInput(*it, change)) return it->down;
  return IsDown(change);
}

bool Waiting(const InputChange& change) {
  for (const InputChange& w : Get().waitingInput)
    if (SameInput(w, change)) return true;
  return false;
}

void Apply(const InputChange& change) {
  State& s = Get();
  if (change.kind == InputChange::Kind::Key) {
    s.keys[change.id] = change.down ? 1 : 0;
    s.keysChanged[change.id] = 1;
    return;
  }
  if (change.down) {
    s.mouseButtons |= change.id;
    if (s.mouseInside) s.clickLog.push_back({change.id, s.mouseX, s.mouseY});
  } else {
    s.mouseButtons &= ~change.id;
  }
  s.buttonsChanged |= change.id;
}

}  // namespace

void OfferInput(const InputChange& change) {
  if (change.id <= 0 || (change.kind == InputChange::Kind::Key && change.id >= 256)) return;
  if (LatestDown(change) == change.down) return;
  // A second change of the same key or button within one frame waits for the next frame, so a
  // press released before the game looked is still seen held for one frame.
  if (ChangedThisFrame(change) || Waiting(change)) {
    Get().waitingInput.push_back(change);
    return;
  }
  Apply(change);
}

void QueueInput(const InputChange& change) {
  if (change.id <= 0 || (change.kind == InputChange::Kind::Key && change.id >= 256)) return;
  if (LatestDown(change) == change.down) return;
  State& s = Get();
  // A held key released and held again before the next frame stays held: the game tests keys
  // as held, and the driver's callers mean "still held" by it.
  if (change.kind == InputChange::Kind::Key && change.down && IsDown(change)) {
    std::erase_if(s.waitingInput, [&](const InputChange& w) { return SameInput(w, change); });
    return;
  }
  s.waitingInput.push_back(change);
}

void BeginInputFrame() {
  State& s = Get();
  std::memset(s.keysChanged, 0, sizeof s.keysChanged);
  s.buttonsChanged = 0;
  // The first waiting change of each key or button applies now; later ones keep their order.
  size_t kept = 0;
  for (size_t i = 0; i < s.waitingInput.size(); ++i) {
    const InputChange change = s.waitingInput[i];
    bool earlier = false;
    for (size_t j = 0; j < kept && !earlier; ++j) earlier = SameInput(s.waitingInput[j], change);
    if (earlier || ChangedThisFrame(change)) {
      s.waitingInput[kept++] = change;
    } else if (IsDown(change) != change.down) {
      Apply(change);
    }
  }
  s.waitingInput.resize(kept);
}

void ForgetHeldInput() {
  State& s = Get();
  std::memset(s.keys, 0, sizeof s.keys);
  s.mouseButtons = 0;
  s.waitingInput.clear();
  ForgetGamepads();
}

void HandleInputEvent(const SDL_Event& event) {
  State& s = Get();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat says nothing new: the key is held already.
      if (event.key.repeat != 0) break;
      const int code = KeyCode(event.key.keysym.scancode);
      if (event.type == SDL_KEYDOWN) s.lastDevice = INPUT_DEVICE_KEYBOARD;
      OfferInput({InputChange::Kind::Key, code, event.type == SDL_KEYDOWN});
      break;
    }
    case SDL_MOUSEMOTION:
      s.lastDevice = INPUT_DEVICE_MOUSE;
      ToBackBuffer(event.motion.x, event.motion.y, &s.mouseX, &s.mouseY, &s.mouseInside);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      ToBackBuffer(event.button.x, event.button.y, &s.mouseX, &s.mouseY, &s.mouseInside);
      s.lastDevice = INPUT_DEVICE_MOUSE;
      OfferInput({InputChange::Kind::Button, ButtonMask(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
      break;
    case SDL_MOUSEWHEEL:
      s.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      break;
    case SDL_WINDOWEVENT:
      // Keys and buttons held when the window loses focus would otherwise stay held for ever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ForgetHeldInput();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        s.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    default:
      HandleGamepadEvent(event);
      break;
  }
}

}  // namespace kit

int GetHitKeyStateAll(char* keyStates) {
  kit::State& s = kit::Get();
  // A frame read without an event pump before it (the match simulator drives the context
  // alone) still starts a frame of input.
  if (!s.pumpedSinceRead) kit::BeginInputFrame();
  s.pumpedSinceRead = false;
  // Copied first: reading the kit's array while writing the caller's, which may alias it, would
  // keep the compiler from doing all 256 keys at once (this runs every frame).
  Uint8 keys[256];
  std::memcpy(keys, s.keys, sizeof keys);
  for (int i = 0; i < 256; ++i) keyStates[i] = static_cast<char>(keys[i] != 0 ? 1 : 0);
  return 0;
}

int GetMouseInputLog(int* button, int* clickX, int* clickY, const int logDelete) {
  kit::State& s = kit::Get();
  if (s.clickLog.empty()) return -1;
  const kit::State::Click& c = s.clickLog.front();
  if (button != nullptr) *button = c.button;
  if (clickX != nullptr) *clickX = c.x;
  if (clickY != nullptr) *clickY = c.y;
  // Without deletion the log keeps its oldest entry; it never grows past what it needs.
  if (logDelete != FALSE) s.clickLog.erase(s.clickLog.begin());
  else s.clickLog.erase(s.clickLog.begin() + 1, s.clickLog.end());
  return 0;
}

int GetLastInputDevice() { return kit::Get().lastDevice; }

int GetMousePoint(int* x, int* y) {
  const kit::State& s = kit::Get();
  if (!s.initialised) return -1;
  if (x != nullptr) *x = s.mouseX;
  if (y != nullptr) *y = s.mouseY;
  return 0;
}

int GetMouseInput() { return kit::Get().mouseButtons; }

int GetMouseWheelRotVol(const int counterReset) {
  kit::State& s = kit::Get();
  const int notches = s.wheel;
  if (counterReset != FALSE) s.wheel = 0;
  return notches;
}
