#pragma once

// The geometry and pictures of a message window. The frame base path names a picture pair:
// base + ".bmp" is the frame, base + "b.bmp" the translucent back panel.
struct WindowStyle {
  int x, y, width, height;
  int marginX, marginY;
  int lineGap;
  const char* frameBase;
  int alpha;
};

// Row style of the style table (0 bottom panel, 1 tall panel, 2 small centre panel); any other
// number gives row 0.
const WindowStyle& GetWindowStyle(int style);
