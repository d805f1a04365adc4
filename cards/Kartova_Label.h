#pragma once

#include <string>

#include "cards/Kartova_ObjBase.h"
#include "cards/Vec2.h"

// A line of text on the table, over a dark plate when asked: the names, hints and short reasons
// the table gives the player. The text is measured when it is set, never while drawing.
class Kartova_Label : public Kartova_ObjBase {
 public:
  enum class Align { Left, Centre, Right };
  // How far the plate reaches beyond the text on the left and right.
  static constexpr int kPad = 6;

  explicit Kartova_Label(int fontSize = 18);
  // Shows text (Shift-JIS) from now on; an empty text draws nothing.
  void SetText(const std::string& text);
  // Shows text until the frame clock passes nowMs + ms.
  void ShowFor(const std::string& text, int ms);
  // Draws plate and text at anchor when there is text to show; -1 when there is none.
  int Draw() override;
  const std::string& Text() const { return text; }
  // The text's width in pixels, as measured when it was set.
  int Width() const { return width; }
  // Whether the label draws something on this frame.
  bool Showing() const;

  Vec2 anchor;
  Align align = Align::Left;
  unsigned int colour;
  int plateAlpha = 170;  // 0 for no plate
  int alpha = 255;       // the text's and plate's opacity, for pulsing
 private:
  std::string text;
  int font = -1;
  int width = 0;
  int height = 0;
  int untilMs = 0;  // 0: shown until replaced
};
