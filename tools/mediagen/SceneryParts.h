#pragma once

#include "Colour.h"
#include "Rng.h"
#include "Scenery.h"

#include <cairo.h>

// Pieces the scene painters share, and the painters themselves, one per place.
namespace scenery {

struct Sky {
  Rgb top, horizon;
};

// Sky colours at a time of day.
Sky SkyOf(TimeOfDay time);
// Fills the picture with the sky, top colour down to the horizon colour at `horizon`.
void SkyGradient(cairo_t* cr, TimeOfDay time, double w, double h, double horizon);
// Scatters stars of varied size and brightness over (0, 0, w, h).
void Stars(cairo_t* cr, Rng& rng, double w, double h);
// A full moon with its halo.
void Moon(cairo_t* cr, double x, double y, double r);
// A few puffy clouds in the upper part of the sky.
void Clouds(cairo_t* cr, Rng& rng, double w, double h, Rgb colour, double alpha);
// Rows of tall narrow houses standing on `ground`; lit windows when `lit`.
void Skyline(cairo_t* cr, Rng& rng, double w, double ground, Rgb shade, bool lit, double scale);
// A soft round glow of colour around (x, y), alpha at its heart fading to nothing at radius.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb colour, double alpha);
// A street lamp on its post, glowing; s is its scale.
void Lantern(cairo_t* cr, double x, double y, double s);
// A band of sea with glints between top and bottom.
void Sea(cairo_t* cr, TimeOfDay time, double w, double top, double bottom);
// n small blossoms in the rectangle: flower boxes, beds and stalls.
void FlowerDots(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int n);
// A small sailing boat whose deck line is at y.
void Boat(cairo_t* cr, double x, double y, double s, Rgb hull);

// Painters of whole scenes over (0, 0, w, h), outdoors.
void Street(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Market(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Festival(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Fireworks(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Harbor(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void SkyScene(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Garden(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Map(cairo_t* cr, Rng& rng, double w, double h);
// Painters of whole scenes over (0, 0, w, h), indoors.
void Hall(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Room(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void TeaRoom(cairo_t* cr, const ScenePlan& plan, Rng& rng, double w, double h);
void Library(cairo_t* cr, Rng& rng, double w, double h);
void Table(cairo_t* cr, Rng& rng, double w, double h);

}  // namespace scenery
