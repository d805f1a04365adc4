#pragma once

#include "ScriptCheck.h"

// Text measured by the game's own kit (headless) in the message font, so the checker's widths
// are the game's to the pixel.
class KitTextMeasure : public TextMeasure {
 public:
  // Starts the kit and makes the font; Ready tells whether that worked.
  KitTextMeasure();
  ~KitTextMeasure() override;
  KitTextMeasure(const KitTextMeasure&) = delete;
  KitTextMeasure& operator=(const KitTextMeasure&) = delete;
  // Whether the kit started and has the message font.
  bool Ready() const { return font > 0; }
  int Width(const std::string& character) override;

 private:
  int font = -1;
};
