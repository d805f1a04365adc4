#pragma once

#include "Colour.h"

// The one palette of the game: midnight felt, ivory card stock, brass trim and plum ink.
// Every picture takes its colours from here so that the screens read as one place.
namespace palette {
inline constexpr Rgb kFelt{24, 58, 70};          // table cloth, midnight teal
inline constexpr Rgb kFeltLight{38, 88, 98};     // lamp light on the cloth
inline constexpr Rgb kFeltDark{12, 30, 40};      // cloth in shadow
inline constexpr Rgb kNight{20, 22, 44};         // menus and skies
inline constexpr Rgb kNightLight{52, 50, 92};
inline constexpr Rgb kIvory{246, 238, 218};      // card stock, light lettering
inline constexpr Rgb kParchment{232, 218, 186};
inline constexpr Rgb kBrass{214, 170, 78};       // trim, frames, highlights
inline constexpr Rgb kBrassDark{132, 96, 38};
inline constexpr Rgb kInk{42, 30, 52};           // dark lettering (never pure black)
inline constexpr Rgb kShadow{8, 10, 18};
inline constexpr Rgb kWine{120, 32, 54};

// Card frames by kind.
inline constexpr Rgb kResource{214, 160, 40};
inline constexpr Rgb kVictory{44, 156, 100};
inline constexpr Rgb kAction{52, 120, 196};
inline constexpr Rgb kObstruction{196, 48, 60};

// Transparent colours the game loads pictures with.
inline constexpr Rgb kKeyBlack{0, 0, 0};
inline constexpr Rgb kKeyGreen{0, 255, 0};
inline constexpr Rgb kKeyRed{255, 0, 0};
}  // namespace palette
