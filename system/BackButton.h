// A 「戻る」 button, alike on every screen that has one (the album, the story's history): offered
// to the keys' focus, lit under the pointer, and a click on it leaves as a right click does.
#pragma once

class BackButton {
 public:
  static constexpr int kWidth = 96, kHeight = 32;

  constexpr BackButton(const int x, const int y) : x(x), y(y) {}
  // Writes the caption in font (a handle of the screen's own cache), measured now, once.
  void UseFont(int font);
  // Offers the button to the keys' focus; true on the frame it is clicked.
  bool Update() const;
  void Draw() const;
  bool Contains(float px, float py) const;

  int x, y;

 private:
  int font = -1;
  int width = 0;
  int fontHeight = 0;
};
