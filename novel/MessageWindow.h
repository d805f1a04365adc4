// A framed, semi-transparent panel on which message text is laid out glyph by glyph, left to
// right and top to bottom, and the per-frame hook that makes the engine wait for it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "novel/Glyph.h"
#include "novel/TextLine.h"

class LinkChoice;
class MessageWindow;

// A window's per-frame hook: 0 idle, 1 busy (the engine runs no script while any hook is busy).
using FrameHook = int (*)(MessageWindow&);
// Idle.
int NoHook(MessageWindow& window);
// Lays out what is queued, then goes idle; busy until the last glyph is out. At the "instant"
// text speed, or when hurried, everything goes out on the first frame; slower speeds place one
// glyph after another on the frame clock until a click or Ctrl shows the rest at once.
int RevealAll(MessageWindow& window);
// Busy until a confirm or skip is seen, which ends the wait; with auto-advance on it also ends
// by itself once the text shown since the last wait has had time to be read.
int WaitClick(MessageWindow& window);

// How long auto-advance leaves a text of glyphs glyphs on screen before going on, at the
// auto-advance delay's percent of the normal wait.
int AutoAdvanceMs(int glyphs, int delayPercent = 100);

class MessageWindow {
 public:
  // A window with the geometry, pictures and alpha of row style of the style table; its frame
  // pair is loaded once through the novel cache.
  explicit MessageWindow(int style);
  // Deletes the window's lines and glyphs; their choice areas go first (see ClearText).
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Queues text in the font and colour, each character measured once now; the characters belong
  // to link when it is set. The window lays them out on the next frame.
  void AddText(const std::string& text, int font, int colour, LinkChoice* link);
  // Lays out the first queued glyph: an LF breaks the line, a full window is cleared without a
  // wait, a glyph that would pass the right margin wraps.
  void PlaceGlyph();
  // Starts a new line below the existing ones.
  void NewLine();
  // Deletes every line with its glyphs, after taking their areas out of their choices, so no
  // choice is left pointing at a deleted glyph. The queue is kept.
  void ClearText();
  // Back panel at the window's alpha, frame, then every glyph on its line's shared bottom edge.
  void Draw() const;

  int x = 0, y = 0, width = 0, height = 0;
  int marginX = 0, marginY = 0;
  int lineGap = 0;
  std::vector<std::unique_ptr<TextLine>> lines;
  std::deque<std::unique_ptr<Glyph>> queue;
  int frameHandle = 0;
  int backHandle = 0;
  int alpha = 0;
  bool visible = true;
  FrameHook frameHook = &NoHook;
  // Set by the engine each frame while it skips: reveals and waits end at once.
  bool hurried = false;
  int revealStartMs = -1;  // frame clock when the queued text began to show; -1 before
  int revealPlaced = 0;    // glyphs placed since then
  int waitStartMs = -1;    // frame clock when the current wait began; -1 before
  int glyphsSinceWait = 0; // glyphs queued since the last wait ended, for auto-advance
};
