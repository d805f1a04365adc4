#include "system/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "platform/Kit.h"
#include "system/KeyPresses.h"
#include "system/MouseState.h"

namespace {

constexpr size_t kUsualTargets = 64;  // no screen offers more, so a frame never allocates
constexpr int kMissingMs = 300;
constexpr int kScreenW = 800, kScreenH = 600;

std::uintptr_t RectId(const float x, const float y, const float w, const float h) {
  // Whole pixels: a rectangle offered again at the same place is the same target.
  const auto part = [](const float v) { return static_cast<std::uintptr_t>(static_cast<uint16_t>(std::lround(v))); };
  return (part(x) << 48) ^ (part(y) << 32) ^ (part(w) << 16) ^ part(h) ^ 1;
}

struct Centre {
  float x, y;
};
Centre CentreOf(const FocusRing::Target& t) { return {t.x + t.w / 2, t.y + t.h / 2}; }

// Keys in reading order for each direction, beside the arrow keys that the D-pad and stick press.
struct DirectionKey {
  int code;
  FocusRing::Direction direction;
};
constexpr DirectionKey kDirectionKeys[] = {{KEY_INPUT_UP, FocusRing::Direction::Up},
                                           {KEY_INPUT_DOWN, FocusRing::Direction::Down},
                                           {KEY_INPUT_LEFT, FocusRing::Direction::Left},
                                           {KEY_INPUT_RIGHT, FocusRing::Direction::Right}};

}  // namespace

FocusRing::FocusRing() {
  offered.reserve(kUsualTargets);
  targets.reserve(kUsualTargets);
  known.reserve(kUsualTargets);
}

void FocusRing::Offer(const float x, const float y, const float w, const float h, const std::uintptr_t id,
                      const Kind kind) {
  offered.push_back({x, y, w, h, id != 0 ? id : RectId(x, y, w, h), kind});
}

int FocusRing::Step(const std::vector<Target>& list, const int from, const Direction d) {
  if (from < 0 || from >= static_cast<int>(list.size())) return from;
  const Centre c = CentreOf(list[static_cast<size_t>(from)]);
  int best = from;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (i == from) continue;
    const Centre t = CentreOf(list[static_cast<size_t>(i)]);
    const float dx = t.x - c.x, dy = t.y - c.y;
    float ahead = 0, aside = 0;
    switch (d) {
      case Direction::Up: ahead = -dy, aside = dx; break;
      case Direction::Down: ahead = dy, aside = dx; break;
      case Direction::Left: ahead = -dx, aside = dy; break;
      case Direction::Right: ahead = dx, aside = dy; break;
    }
    // Half a pixel ahead at least: targets on one line are never "above" one another.
    if (ahead < 0.5f) continue;
    const float score = ahead + 2 * std::fabs(aside);
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

int FocusRing::Find(const std::vector<Target>& list, const std::uintptr_t wanted) const {
  if (!hasFocus) return -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == wanted) return static_cast<int>(i);
  return -1;
}

int FocusRing::Under(const float x, const float y) const {
  // The last offered wins, as drawing order puts it on top.
  int hit = -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if (x >= t.x && x < t.x + t.w && y >= t.y && y < t.y + t.h) hit = static_cast<int>(i);
  }
  return hit;
}

int FocusRing::Nearest(const float x, const float y) const {
  int best = -1;
  float bestDistance = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Centre c = CentreOf(targets[i]);
    const float distance = (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

int FocusRing::StandIn() const {
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i].kind == Kind::Choice) return static_cast<int>(i);
  return Nearest(chosenX, chosenY);
}

int FocusRing::Recent() const {
  for (const std::uintptr_t id : recent) {
    if (id == 0) break;
    for (size_t i = 0; i < targets.size(); ++i)
      if (targets[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int FocusRing::Replace(const int nowMs) {
  bool sameScreen = false;
  for (const Target& t : targets)
    sameScreen = sameScreen || std::find(known.begin(), known.end(), t.id) != known.end();
  if (!sameScreen) {
    // A screen of its own (a panel opened or closed, the next scene): the ring goes at once to
    // what it stood on there before, or to the screen's first target, ready for the next press;
    // on a story, whose text Enter and Space read, it rests there until an arrow moves it.
    const int back = Recent();
    if (back >= 0) {
      standIn = false;
      return back;
    }
    if (!reads) {
      standIn = false;
      return 0;
    }
    chosen = focus;
    chosenX = focusX;
    chosenY = focusY;
    standIn = true;
    return std::max(StandIn(), 0);
  }
  // On the same screen a target may only blink out (the banner while a card slides): the ring
  // waits a moment, then the target nearest the one it left stands in for it, looked for again
  // every frame as the screen settles (the hand dealt anew after a card is played).
  if (!standIn && nowMs - missingSinceMs < kMissingMs) return -1;
  if (!standIn) {
    chosen = focus;
    chosenX = focusX;
    chosenY = focusY;
  }
  standIn = true;
  return StandIn();
}

void FocusRing::Move(const int to) {
  if (to < 0) return;
  const Target& t = targets[static_cast<size_t>(to)];
  if (focus != t.id || !hasFocus) {
    // Kept without allocating: the latest first, each once.
    auto end = std::find(recent.begin(), recent.end(), t.id);
    if (end == recent.end()) --end;
    std::move_backward(recent.begin(), end, end + 1);
    recent[0] = t.id;
  }
  focus = t.id;
  hasFocus = true;
  const Centre c = CentreOf(t);
  focusX = c.x;
  focusY = c.y;
}

void FocusRing::BeginFrame(const KeyPresses& keys, const uint8_t* keyHold, MouseState& mouse, const int nowMs) {
  targets.swap(offered);
  offered.clear();
  reads = readsOffered;
  readsOffered = false;
  acting = false;
  // A moved mouse takes over: the focus goes to what it points at, and the pointer is its own.
  const bool mouseMoved = seenMouse && (mouse.x != lastMouseX || mouse.y != lastMouseY);
  seenMouse = true;
  lastMouseX = mouse.x;
  lastMouseY = mouse.y;
  // What a first arrow lands on when the ring stands nowhere: the target nearest the pointer,
  // unless the player has been at the keys since (a panel opened by Escape), then the first.
  const bool keyedBefore = keyedSinceMouse && !mouseMoved;
  bool anyKey = false;
  for (int code = 1; code < KeyPresses::kKeyCount && !anyKey; ++code) anyKey = keys.Pressed(code);
  keyedSinceMouse = anyKey || keyedBefore;
  if (mouseMoved) {
    steering = false;
    standIn = false;
    Move(Under(static_cast<float>(mouse.x), static_cast<float>(mouse.y)));
  }
  int at = Find(targets, focus);
  // The target the keys chose comes back (the banner on the player's next turn): it takes the
  // focus again from the one that stood in for it.
  if (const int back = standIn ? Find(targets, chosen) : -1; back >= 0) {
    Move(back);
    standIn = false;
    at = back;
  }
  if (at >= 0) {
    missingSinceMs = -1;
    known.clear();
    for (const Target& t : targets) known.push_back(t.id);
  } else if (missingSinceMs < 0) {
    missingSinceMs = nowMs;
  }
  // The focused target went (a card played, a panel closed, a page turned): another takes over.
  const bool confirmHeld = keyHold[KEY_INPUT_RETURN] != 0 || keyHold[KEY_INPUT_SPACE] != 0;
  if (!confirmHeld) heldOver = false;
  if (at < 0 && steering && hasFocus && !targets.empty()) {
    at = Replace(nowMs);
    // Enter or Space held from the screen before (read through a story) must not go on to act,
    // by its repeat, on what the ring just landed on: it acts once the key was let go.
    if (at >= 0 && confirmHeld) heldOver = true;
    if (at >= 0) {
      // Moving keeps what the stand-in stands for.
      const std::uintptr_t keep = chosen;
      Move(at);
      chosen = keep;
    }
  } else if (at >= 0 && standIn && steering) {
    // Still standing in: the nearest to the chosen target as the screen settles, or the
    // question that came up meanwhile.
    const int nearer = StandIn();
    if (nearer >= 0 && nearer != at) {
      Move(nearer);
      at = nearer;
    }
  }
  const bool back = keyHold[KEY_INPUT_LSHIFT] != 0 || keyHold[KEY_INPUT_RSHIFT] != 0;
  const bool slider = at >= 0 && targets[static_cast<size_t>(at)].kind == Kind::Slider;
  int moved = -2;  // -2: no key asked for a move
  for (const DirectionKey& k : kDirectionKeys) {
    if (!keys.Acts(k.code)) continue;
    const bool sideways = k.direction == Direction::Left || k.direction == Direction::Right;
    if (slider && steering && sideways) {
      mouse.wheel += k.direction == Direction::Right ? 1 : -1;
      continue;
    }
    // Every press moves the ring: from where it stands, or onto the target nearest the pointer
    // when it stands nowhere yet.
    moved = at >= 0 ? Step(targets, at, k.direction)
            : targets.empty() ? -1
            : keyedBefore     ? 0
                              : Nearest(static_cast<float>(mouse.x), static_cast<float>(mouse.y));
  }
  if (keys.Acts(KEY_INPUT_TAB) && !targets.empty()) {
    const int n = static_cast<int>(targets.size());
    moved = at < 0 ? (back ? n - 1 : 0) : (at + (back ? n - 1 : 1)) % n;
  }
  if (moved != -2) {
    standIn = false;
    heldOver = false;
    steering = true;
    shown = true;
    Move(moved);
    at = moved;
  }
  if (!steering || !hasFocus) return;
  // While the focus is away the pointer stays where it was, so nothing else lights up under it.
  if (at < 0) {
    mouse.x = static_cast<int>(focusX);
    mouse.y = static_cast<int>(focusY);
    return;
  }
  // A ring that landed by itself (choices appearing under text read with Space) takes no press
  // until an arrow key wakes it: the pointer is nowhere meanwhile.
  if (standIn || heldOver) {
    mouse.x = mouse.y = -1;
    return;
  }
  const Target& t = targets[static_cast<size_t>(at)];
  mouse.x = static_cast<int>(t.x + t.w / 2);
  mouse.y = static_cast<int>(t.y + t.h / 2);
  acting = true;
  if (keys.Pressed(KEY_INPUT_RETURN) || keys.Pressed(KEY_INPUT_SPACE)) mouse.released |= MOUSE_INPUT_LEFT;
}

const FocusRing::Target* FocusRing::Focused() const {
  int at = Find(offered, focus);
  if (at >= 0) return &offered[static_cast<size_t>(at)];
  at = Find(targets, focus);
  return at >= 0 ? &targets[static_cast<size_t>(at)] : nullptr;
}

void FocusRing::Draw() const {
  const Target* const t = Focused();
  // Shown only while the keys or a pad steer: with the mouse in charge the screens light what
  // it points at themselves.
  if (!shown || !steering || t == nullptr) return;
  const int x1 = static_cast<int>(t->x), y1 = static_cast<int>(t->y);
  const int x2 = static_cast<int>(t->x + t->w), y2 = static_cast<int>(t->y + t->h);
  // A target at the screen's edge (the phase banner in its corner) keeps its ring on screen.
  const auto ring = [&](const int out, const unsigned int colour) {
    DrawBox(std::max(x1 - out, 0), std::max(y1 - out, 0), std::min(x2 + out, kScreenW), std::min(y2 + out, kScreenH),
            colour, FALSE);
  };
  // Brighter and wider than the gold marks of chosen options, which it must not be taken for: a
  // dark line parts it from the target's own edge, three pale gold lines, and a soft halo.
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 200);
  ring(2, GetColor(12, 14, 30));
  if (standIn) {
    // At rest where it landed by itself: a thin, half-seen ring that takes no press until an
    // arrow moves it.
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 140);
    ring(4, GetColor(255, 236, 170));
    SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
    return;
  }
  SetDrawBlendMode(DX_BLENDMODE_ALPHA, 90);
  ring(6, GetColor(255, 214, 120));
  ring(7, GetColor(255, 214, 120));
  SetDrawBlendMode(DX_BLENDMODE_NOBLEND, 0);
  for (int out = 3; out <= 5; ++out) ring(out, GetColor(255, 236, 170));
}
