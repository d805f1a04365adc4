#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string>

// How a picture's pixels become file pixels.
struct KeyRule {
  bool keyed = false;   // pixels left transparent become `key`
  Rgb key{0, 0, 0};     // the colour the game loads the picture with
  Rgb matte{0, 0, 0};   // what half-covered edge pixels are blended against
};

// A picture being drawn: a transparent ARGB canvas with its cairo context.
class Picture {
 public:
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The drawing context; valid as long as the picture.
  cairo_t* Cr() const { return cr_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Writes a 24-bit uncompressed BMP; see KeyRule for how transparency is resolved.
  void SaveBmp(const std::string& path, const KeyRule& rule) const;
  // Writes an opaque PNG, blended over `matte`; no pixel is left in any key colour.
  void SavePng(const std::string& path, Rgb matte) const;
  // Writes an RGB PNG whose transparent pixels are the rule's key colour (story sprites).
  void SavePng(const std::string& path, const KeyRule& rule) const;
  // Writes a PNG that keeps its alpha channel (the window icon).
  void SavePngWithAlpha(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Creates the folders above path.
void MakeParentFolders(const std::string& path);
