/*
 * Chooses a setting and a time of day from descriptive words, then paints that setting.
 * SceneFromText searches the file name and then the description for known words, and falls back on
 * a choice seeded by the name. DrawScene looks up the painter for the plan's place and gives it a
 * generator seeded from the same name, so a given plan is painted with the same random sequence on
 * every call.
 */
#include "Scenery.h"

#include "Palette.h"
#include "Rng.h"
#include "SceneryParts.h"

#include <string>

// Words are matched as plain substrings, with case significant. The seed is a path-like name whose
// part after the last slash is searched for a place, while the whole of it seeds the random
// choices.
ScenePlan SceneFromText(const std::string& text, const std::string& seed) {
  ScenePlan plan;
  plan.seed = seed;
  struct PlaceWord { const char* word; Place place; };
  // Order matters: "teahouse" must be a tea room before "house" makes it a hall, a card
  // house's garden a garden, and the festival's fireworks the sky above, not its street.
  static const PlaceWord kPlaces[] = {
      {"map", Place::Map}, {"地図", Place::Map},
      {"harbo", Place::Harbor}, {"港", Place::Harbor}, {"pier", Place::Harbor},
      {"market", Place::Market}, {"市場", Place::Market}, {"stall", Place::Market},
      {"tea", Place::TeaRoom}, {"茶", Place::TeaRoom},
      {"library", Place::Library}, {"書庫", Place::Library}, {"図書", Place::Library},
      {"firework", Place::Fireworks}, {"花火", Place::Fireworks},
      {"festival", Place::Festival}, {"lantern", Place::Festival}, {"祭", Place::Festival},
      {"garden", Place::Garden}, {"庭", Place::Garden}, {"park", Place::Garden}, {"公園", Place::Garden},
      {"cardhouse", Place::Hall}, {"card house", Place::Hall}, {"hall", Place::Hall}, {"house", Place::Hall},
      {"casino", Place::Hall}, {"館", Place::Hall}, {"酒場", Place::Hall}, {"tavern", Place::Hall},
      {"street", Place::Street}, {"town", Place::Street}, {"city", Place::Street}, {"街", Place::Street},
      {"町", Place::Street}, {"路地", Place::Street}, {"広場", Place::Street}, {"square", Place::Street},
      {"room", Place::Room}, {"部屋", Place::Room}, {"宿", Place::Room}, {"inn", Place::Room},
      {"sky", Place::Sky}, {"空", Place::Sky}, {"roof", Place::Sky}, {"屋上", Place::Sky}, {"丘", Place::Sky},
      {"table", Place::Table}, {"卓", Place::Table}, {"テーブル", Place::Table}, {"card", Place::Table},
      {"black", Place::Plain}, {"暗転", Place::Plain},
  };
  // The file's own name is the surest word; the description comes after it.
  const std::string stem = seed.substr(seed.find_last_of('/') == std::string::npos ? 0 : seed.find_last_of('/') + 1);
  bool found = false;
  // The whole table is tried on the name before the text is looked at, so a file named "garden"
  // stays a garden even if its text mentions a map, which stands earlier in the table.
  for (const std::string* source : {&stem, &text}) {
    for (const PlaceWord& p : kPlaces)
      if (source->find(p.word) != std::string::npos) {
        plan.place = p.place;
        found = true;
        // This leaves only the table loop; the found test below it ends the outer one.
        break;
      }
    if (found) break;
  }
  plan.seaView = text.find("sea") != std::string::npos || text.find("海") != std::string::npos;
  if (!found) {
    static const Place kAny[] = {Place::Hall, Place::Street, Place::Room, Place::Garden};
    // Seeding from the name gives a file the same fallback place on every run. The 4 must match
    // the length of kAny.
    plan.place = kAny[Rng::FromName(seed).Below(4)];
  }
  // The place sets a default time, which words in the text may then override; the file name is not
  // searched for these.
  plan.time = plan.place == Place::Hall || plan.place == Place::Festival || plan.place == Place::Fireworks
                  ? TimeOfDay::Night
                  : TimeOfDay::Day;
  // The three loops run in rising priority, since each overwrites the last: a text with both
  // "night" and "morning" ends as Day, and one that also has "sunset" ends as Evening.
  for (const char* w : {"night", "夜"})
    if (text.find(w) != std::string::npos) plan.time = TimeOfDay::Night;
  for (const char* w : {"day", "sunny", "morning", "noon", "spring", "afternoon", "昼", "朝", "日中"})
    if (text.find(w) != std::string::npos) plan.time = TimeOfDay::Day;
  for (const char* w : {"evening", "dusk", "sunset", "夕", "黄昏"})
    if (text.find(w) != std::string::npos) plan.time = TimeOfDay::Evening;
  return plan;
}

void DrawScene(cairo_t* cr, const ScenePlan& plan, const double w, const double h) {
  using Painter = void (*)(cairo_t*, const ScenePlan&, Rng&, double, double);
  // Painters are plain function pointers with one shared signature. The lambdas in the table
  // capture nothing, so they convert to it and drop the arguments their painter does not take.
  struct Entry { Place place; Painter paint; };
  // One painter per place; the ones that need no time of day ignore the plan.
  static const Entry kPainters[] = {
      {Place::Hall, scenery::Hall},
      {Place::Street, scenery::Street},
      {Place::Room, scenery::Room},
      {Place::Sky, scenery::SkyScene},
      {Place::Garden, scenery::Garden},
      {Place::Harbor, scenery::Harbor},
      {Place::Market, scenery::Market},
      {Place::TeaRoom, scenery::TeaRoom},
      {Place::Festival, scenery::Festival},
      {Place::Fireworks, scenery::Fireworks},
      {Place::Table, [](cairo_t* c, const ScenePlan&, Rng& r, double pw, double ph) { scenery::Table(c, r, pw, ph); }},
      {Place::Library, [](cairo_t* c, const ScenePlan&, Rng& r, double pw, double ph) { scenery::Library(c, r, pw, ph); }},
      {Place::Map, [](cairo_t* c, const ScenePlan&, Rng& r, double pw, double ph) { scenery::Map(c, r, pw, ph); }},
      {Place::Plain, [](cairo_t* c, const ScenePlan&, Rng&, double pw, double ph) {
         // Needs neither plan nor generator: the whole area gets one flat dark colour.
         cairo_rectangle(c, 0, 0, pw, ph);
         palette::kShadow.Use(c);
         cairo_fill(c);
       }},
  };
  // The generator is made anew on each call, so no scene depends on what was drawn before it. A
  // painter that draws its random numbers in a different order will change the existing pictures.
  Rng rng = Rng::FromName(plan.seed);
  cairo_save(cr);
  // Painters may draw past the edges; the clip keeps them within w by h, and the restore undoes it
  // along with any other state they changed.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  cairo_new_path(cr);
  // Each place appears once in the table, so at most one painter runs. A place without an entry
  // would leave the canvas unpainted without any error, so a new Place needs a row here.
  for (const Entry& e : kPainters)
    if (e.place == plan.place) e.paint(cr, plan, rng, w, h);
  cairo_restore(cr);
}
