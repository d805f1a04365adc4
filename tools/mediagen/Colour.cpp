/*
 * Turns "#RRGGBB" text into 8-bit channels and hands such colours to cairo gradients, which take
 * channels from 0 to 1.
 */
#include "Colour.h"

#include <cctype>

Rgb ParseHexColour(std::string_view text, const Rgb fallback) {
  if (text.size() != 7 || text[0] != '#') return fallback;
  int channels[3] = {};
  for (int i = 0; i < 6; ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + i])));
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return fallback;
    // Two digits go to each channel, as i / 2 runs 0, 0, 1, 1, 2, 2: "5A" gives 5 * 16 + 10 = 90.
    channels[i / 2] = channels[i / 2] * 16 + digit;
  }
  return {static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
          static_cast<std::uint8_t>(channels[2])};
}

void AddStop(cairo_pattern_t* pattern, const double offset, const Rgb colour, const double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r / 255.0, colour.g / 255.0,
                                    colour.b / 255.0, alpha);
}
