#pragma once

#include "Cast.h"
#include "CardCatalog.h"
#include "MediaNames.h"
#include "Palette.h"
#include "Picture.h"

#include <functional>
#include <string>
#include <vector>

// Everything the makers read: where to write and the content tables.
struct Context {
  std::string dataDir;  // the folder that stands for "data/"
  Cast cast;
  std::vector<CardInfo> cards;
  std::vector<MediaName> names;

  // Full path of a file the game names "data/" + relative.
  std::string Out(const std::string& relative) const { return dataDir + "/" + relative; }
  // Full path of the desktop's icon of size pixels: in the icon theme's layout, in icons/ beside
  // the data folder, since the desktop finds it there and not among the game's data.
  std::string ThemeIcon(const int size) const {
    const std::string side = std::to_string(size);
    return dataDir + "/../icons/hicolor/" + side + "x" + side + "/apps/velmora.png";
  }
  // Full path of a registry picture: key + index (none for -1) + ".bmp".
  std::string Registry(const std::string& key, int index = -1) const {
    return Out("graphic/" + key + (index < 0 ? "" : std::to_string(index)) + ".bmp");
  }
};

// One file to make. Jobs are independent, so any worker may run any of them.
struct Job {
  std::string file;          // path below the data folder, for messages
  int cost;                  // rough weight, so the heavy ones start first
  std::function<void()> run;
};

using JobList = std::vector<Job>;

// Key rules of the registry: the colour each picture is loaded with.
inline KeyRule GreenKey(const Rgb matte = palette::kFelt) { return {true, palette::kKeyGreen, matte}; }
inline KeyRule RedKey(const Rgb matte = palette::kShadow) { return {true, palette::kKeyRed, matte}; }
inline KeyRule BlackKey(const Rgb matte = palette::kFeltDark) { return {true, palette::kKeyBlack, matte}; }
// An opaque picture loaded with `key`: it must not contain that colour anywhere.
inline KeyRule Opaque(const Rgb key) { return {false, key, palette::kShadow}; }

// Each group of pictures and sounds adds its jobs.
void AddCardJobs(const Context& ctx, JobList& jobs);
void AddPlayerJobs(const Context& ctx, JobList& jobs);
void AddTableJobs(const Context& ctx, JobList& jobs);
void AddSelectionJobs(const Context& ctx, JobList& jobs);
void AddMenuJobs(const Context& ctx, JobList& jobs);
void AddAlbumJobs(const Context& ctx, JobList& jobs);
void AddNovelFrameJobs(const Context& ctx, JobList& jobs);
void AddStoryJobs(const Context& ctx, JobList& jobs);
void AddSoundJobs(const Context& ctx, JobList& jobs);
void AddSettingsJobs(const Context& ctx, JobList& jobs);
// The title's small settings button, drawn into the title picture.
void DrawTitleSettingsButton(cairo_t* cr);
