#pragma once

#include <cairo.h>

#include <string>

// Backgrounds of the story and the menus: the places of Velmora at a time of day.
enum class Place { Hall, Street, Room, Sky, Garden, Table, Plain, Map, Harbor, Market, TeaRoom, Library, Festival, Fireworks };
enum class TimeOfDay { Day, Evening, Night };

struct ScenePlan {
  Place place = Place::Hall;
  TimeOfDay time = TimeOfDay::Night;
  std::string seed;  // varies windows, stars, clouds
  bool seaView = false;  // the sea shows behind the town
};

// Reads a place and a time from words in a description (English or Japanese); the seed
// picks a place when no word names one.
ScenePlan SceneFromText(const std::string& text, const std::string& seed);
// Paints the scene over (0, 0, w, h).
void DrawScene(cairo_t* cr, const ScenePlan& plan, double w, double h);
