#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

// An opaque colour in 8-bit channels; pictures are planned in these and cairo gets doubles.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;

  // Sets the cairo source to this colour at the given opacity.
  void Use(cairo_t* cr, double alpha = 1.0) const {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, alpha);
  }
  // Mixes towards other by t (0 keeps this colour, 1 gives other).
  Rgb Mix(const Rgb other, const double t) const {
    auto lerp = [t](const int a, const int b) {
      return static_cast<std::uint8_t>(a + (b - a) * t + 0.5);
    };
    return {lerp(r, other.r), lerp(g, other.g), lerp(b, other.b)};
  }
  Rgb Lighter(const double t) const { return Mix({255, 255, 255}, t); }
  Rgb Darker(const double t) const { return Mix({0, 0, 0}, t); }
  bool operator==(const Rgb&) const = default;
};

// Parses "#RRGGBB"; anything else gives the fallback.
Rgb ParseHexColour(std::string_view text, Rgb fallback);

// Adds a colour stop to a cairo gradient.
void AddStop(cairo_pattern_t* pattern, double offset, Rgb colour, double alpha = 1.0);
