#pragma once

#include <string>

class LinkChoice;

// One character of message text, waiting in a window's queue or placed on one of its lines.
struct Glyph {
  std::string text;  // one Shift-JIS character, one or two bytes
  int font = 0;
  int colour = 0;
  int height = 0;  // the font's size as the kit reports it, not the character's own height
  int width = 0;   // measured once, when the text was queued
  int x = 0;       // screen x, set when placed
  // The choice this character is part of; not owned. The engine clears it before the choice is
  // deleted, so it never points at a deleted choice.
  LinkChoice* link = nullptr;
};
