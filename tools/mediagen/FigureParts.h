#pragma once

#include "Cast.h"
#include "Colour.h"
#include "Figure.h"

#include <cairo.h>

#include <array>

// Shared pieces of the figure drawing: each cast member's look and the skin and line tones.
namespace figure {

struct Look {
  Rgb hair;
  Rgb eyes;
  int hairStyle;  // 0 short and shaggy, 1 long waves, 2 side-swept bob, 3 long straight, 4 ponytail
};

// One look per cast id; the eyes echo each rival's colour.
inline constexpr std::array<Look, 6> kLooks{{
    {{48, 58, 92}, {70, 110, 170}, 0},
    {{150, 44, 40}, {200, 60, 50}, 0},
    {{238, 200, 108}, {190, 140, 30}, 1},
    {{78, 46, 98}, {150, 80, 180}, 2},
    {{196, 208, 236}, {60, 120, 190}, 3},
    {{142, 92, 52}, {50, 140, 80}, 4},
}};

inline constexpr Rgb kSkin{248, 222, 204};
inline constexpr Rgb kSkinShade{232, 190, 170};
inline constexpr Rgb kLine{96, 56, 56};

// Fills the current path and outlines it.
void Outline(cairo_t* cr, Rgb fill, Rgb line, double pen);
// The body below the head, in the pose's clothes.
void Body(cairo_t* cr, const Character& who, const Pose& pose, double cx, double cy, double u);
// The player's anonymous silhouette.
void Silhouette(cairo_t* cr, const Character& who, double cx, double cy, double u);
// Whatever the pose holds or wears on top of everything else.
void HeldProp(cairo_t* cr, const Character& who, const Pose& pose, double cx, double cy, double u);

}  // namespace figure
