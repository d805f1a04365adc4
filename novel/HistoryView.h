// The page that shows the message history over the story: opened by the wheel turned up or
// PageUp, scrolled by the wheel (and PageUp/PageDown), closed by turning down past the end or
// a right click. Lines are wrapped once, when it opens.
#pragma once

#include <string>
#include <vector>

#include "novel/History.h"
#include "system/BackButton.h"
#include "system/HintLine.h"

class HistoryView {
 public:
  // Wraps the history's lines to the page, a rule between entries, and shows the last of them.
  // Choices still on offer are left out: they are on the screen, not yet history.
  void Open(const History& history);
  // One frame of input while open; false on the frame it closes.
  bool Update();
  // The page, the rows in view and a scroll mark.
  void Draw() const;
  bool IsOpen() const { return open; }
  // Back to the story at once (Escape).
  void Close() { open = false; }
  // Rows of wrapped text, oldest first.
  struct Row {
    std::string text;
    History::Kind kind;
    bool rule = false;  // a thin line between two entries, no text
  };
  const std::vector<Row>& Rows() const { return rows; }

 private:
  int LastTop() const;

  std::vector<Row> rows;
  int top = 0;
  bool open = false;
  int picture = -1;
  int font = -1;
  // At the foot's right, clear of the hint, for those without a wheel or a right button.
  BackButton back{674, 548};
  // Along the page's foot: how to read back and go back.
  HintLine hint{Hint::kHistory, {30, 544, 740, 22}, HintLine::Align::Centre, {232, 218, 186}};
};
