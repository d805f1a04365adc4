#pragma once

#include "Colour.h"

#include <cairo.h>

#include <string_view>

// The rivals' emblems and the small pictures that say what a card does, all drawn as
// filled shapes with a dark outline, centred on (cx, cy) within radius r.
namespace emblems {

// Draws a cast emblem by name ("star", "crown", "coin", "thorn", "moon", "leaf").
void DrawEmblem(cairo_t* cr, std::string_view name, double cx, double cy, double r, Rgb fill,
                Rgb outline);

// Drop: the resource drops (count 1 copper, 2 silver, 3 gold, 0 plain in the fill colour).
enum class Pictogram { Drop, Flower, Basket, Wreath, Cards, Bolt, Bag, Wind, Recycle, Cauldron, Book, Rain, Fairy, Cat, Star };

// Draws a card pictogram; `count` varies it (number of coins, of cards fanned).
void DrawPictogram(cairo_t* cr, Pictogram what, double cx, double cy, double r, Rgb fill,
                   Rgb outline, int count = 1);

}  // namespace emblems
