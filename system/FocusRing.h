// The keyboard's and the gamepad's focus: every screen offers its clickable rectangles each
// frame; the arrow keys and Tab move a gold ring across them, and while they steer, the game's
// pointer stands at the ring's centre and Enter or Space click there. The mouse takes over again
// as soon as it moves, and the ring follows what it points at, so the two never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class KeyPresses;
struct MouseState;

class FocusRing {
 public:
  enum class Direction { Up, Down, Left, Right };
  // A slider takes Left and Right itself, as wheel notches at its centre; a choice (a story's
  // question) is where a ring that lands by itself waits, whatever it stood on before.
  enum class Kind { Button, Slider, Choice };
  struct Target {
    float x = 0, y = 0, w = 0, h = 0;
    std::uintptr_t id = 0;  // keeps the focus on a target that moves (a lifted card)
    Kind kind = Kind::Button;
  };

  FocusRing();
  // Offers a clickable rectangle for the current frame; id 0 names it by its rectangle.
  void Offer(float x, float y, float w, float h, std::uintptr_t id = 0, Kind kind = Kind::Button);
  // Forgets what was offered this frame so far (a scene drawn under a panel offers nothing).
  void DropOffers() {
    offered.clear();
    readsOffered = false;
  }
  // Says that Enter and Space read the screen's text this frame (a story): a ring that lands on
  // such a screen by itself waits to be moved before it takes a press.
  void ReadsText() { readsOffered = true; }
  // Starts a frame: last frame's offers become the targets, the keys move the focus, and while
  // the keys steer, the pointer is put on the focus (and Enter or Space release the left button
  // there). keyHold is the frame's 256 held counters, nowMs the frame clock.
  void BeginFrame(const KeyPresses& keys, const uint8_t* keyHold, MouseState& mouse, int nowMs);
  // Draws the ring around the focus, once the keys or a pad have moved it in this run.
  void Draw() const;
  // Whether the keys steer the pointer now (the mouse has not moved since they did).
  bool Steering() const { return steering; }
  // Whether Enter or Space this frame act on the focus (the keys steer, the focus is there, and
  // it was put there by the player, not landed by itself).
  bool Acting() const { return acting; }
  // The focused target of the current frame; nullptr when there is none.
  const Target* Focused() const;
  // What the last frame offered, in offer order.
  const std::vector<Target>& Targets() const { return targets; }

  // The target a step in direction d from targets[from] lands on (nearest ahead, a sideways
  // offset counting double); from when nothing lies that way.
  static int Step(const std::vector<Target>& targets, int from, Direction d);

 private:
  int Find(const std::vector<Target>& list, std::uintptr_t wanted) const;
  // The target focused most recently among those offered now, or -1: what the ring stood on
  // before a panel opened over the screen.
  int Recent() const;
  // Where the ring goes when its target went away at nowMs - missingSinceMs ago; at stays -1
  // while it waits.
  int Replace(int nowMs);
  // Where a ring that lands by itself waits: the first choice offered, else the target nearest
  // to where the chosen one stood.
  int StandIn() const;
  int Under(float x, float y) const;
  int Nearest(float x, float y) const;
  void Move(int to);

  std::vector<Target> offered;  // this frame's, filled while the scene runs
  std::vector<Target> targets;  // last frame's, which the keys move across
  std::vector<std::uintptr_t> known;  // the targets beside the focus when it was last there
  std::uintptr_t focus = 0;
  bool hasFocus = false;
  float focusX = 0, focusY = 0;  // the focus's last centre, to land near when it goes away
  int missingSinceMs = -1;       // when the focused target was last found missing; -1 while there
  bool standIn = false;          // the focus stands in for the chosen target, which went away
  bool readsOffered = false;  // this frame's ReadsText
  bool reads = false;         // last frame's
  std::uintptr_t chosen = 0;
  float chosenX = 0, chosenY = 0;  // where the chosen target stood
  static constexpr int kRecent = 8;
  std::array<std::uintptr_t, kRecent> recent{};  // the targets focused last, the latest first
  bool steering = false;
  bool acting = false;
  bool shown = false;  // the keys moved the focus at least once
  bool seenMouse = false;
  bool keyedSinceMouse = false;  // a key went down since the mouse last moved
  bool heldOver = false;  // Enter or Space was held when the ring landed by itself, and still is
  int lastMouseX = 0, lastMouseY = 0;
};

// Offers a clickable rectangle to the focus of this frame (see FocusRing::Offer).
void OfferFocus(float x, float y, float w, float h, std::uintptr_t id = 0,
                FocusRing::Kind kind = FocusRing::Kind::Button);
// Says that Enter and Space read the screen's text this frame (see FocusRing::ReadsText).
void FocusReadsText();
